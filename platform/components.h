#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace platform {

// The saved properties of one control in its host window. A property equal to its default is not
// stored, so a bag holds only what differs from a new control.
class Property_Bag {
public:
    QVariant Read(const QString& name, const QVariant& default_value) const {
        return values_.value(name, default_value);
    }
    void Write(const QString& name, const QVariant& value, const QVariant& default_value) {
        if (value == default_value)
            values_.remove(name);
        else
            values_.insert(name, value);
    }
    bool contains(const QString& name) const { return values_.contains(name); }
    const QMap<QString, QVariant>& values() const { return values_; }
    void clear() { values_.clear(); }

private:
    QMap<QString, QVariant> values_;
};

// A control that persists its properties with its host window: a new control is initialised,
// a control restored from its window is read from the bag its window saved, and it writes itself
// into a bag when its window is saved.
class Persistent_Control {
public:
    virtual ~Persistent_Control() = default;
    virtual void InitProperties() = 0;
    virtual void ReadProperties(const Property_Bag& bag) = 0;
    virtual void WriteProperties(Property_Bag& bag) const = 0;
};

// Control libraries register a factory under their class name; host windows create their controls
// by that name. Creating through the registry with a saved bag restores the control from it,
// without a bag initialises it as new.
namespace components {

using Factory = std::function<QWidget*(QWidget* parent)>;

void register_class(const QString& class_name, Factory factory);
bool is_registered(const QString& class_name);
// nullptr when no library registered the name.
QWidget* create(const QString& class_name, QWidget* parent, const Property_Bag* saved = nullptr);

} // namespace components

} // namespace platform
