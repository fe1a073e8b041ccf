#pragma once

#include "common/spin_entry.h"
#include "platform/components.h"

#include <cstdint>

namespace clothsmith {

// The fabric editor's numeric entry: a box for a 32-bit whole number with an up and a down arrow
// at its right. A typed number is committed Time seconds after the last change, when the focus
// leaves the control and whenever Value is read; the arrows step the stored value. Unlike the
// dialogs' Entrada it keeps 32-bit values, tells the host of every keystroke (Cambia) and carries
// its tooltip as a property (Ayuda).
//
// Properties are read with Name() and assigned with Name(value); each assignment is reported with
// PropertyChanged for the host's saving of properties.
class Entrada_INT : public common::Spin_Entry, public platform::Persistent_Control {
    Q_OBJECT

public:
    explicit Entrada_INT(QWidget* parent = nullptr);

    // Only stored: Value and the box are not brought into the new range.
    std::int32_t Min() const { return min_; }
    void Min(std::int32_t value);
    std::int32_t Max() const { return max_; }
    void Max(std::int32_t value);
    // Reading commits what is typed in the box (a pending timed commit is dropped): the leading
    // number, held to Min..Max and taken to the nearest whole number, halves to even. The box is
    // not rewritten and no event is raised.
    std::int32_t Value();
    // Held to Max, then to Min (Min wins when Min > Max), and shown in the box; the control raises
    // no Click (a box being typed in still sees the change as typing).
    void Value(std::int64_t value);
    // The commit delay in seconds, 0 to 10 (a negative value gives 1); 0 commits only on leaving,
    // on reading Value and on the arrows.
    std::int32_t Time() const { return time_; }
    void Time(std::int32_t seconds);
    // The tooltip of the box and both arrows.
    QString Ayuda() const { return ayuda_; }
    void Ayuda(const QString& text);

    void InitProperties() override;
    void ReadProperties(const platform::Property_Bag& bag) override;
    void WriteProperties(platform::Property_Bag& bag) const override;

    bool has_focus() const { return has_focus_; }

Q_SIGNALS:
    // The box's text changed while the control had the focus. (Click follows a value committed
    // by an arrow, by the commit timer or by leaving the control.)
    void Cambia();

protected:
    void showEvent(QShowEvent* event) override;
    void step(int delta) override;
    void text_changed() override;
    void timer_fired() override;
    void focus_entered() override;
    void focus_left() override;

private:
    void show_text(const QString& text);

    std::int32_t min_ = 0;
    std::int32_t max_ = 10;
    std::int32_t value_ = 5;
    std::int32_t time_ = 2;
    QString ayuda_;
    bool has_focus_ = false;
};

} // namespace clothsmith
