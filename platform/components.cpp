/*
 * Keeps one process-wide map from class names to factories and creates controls from it, restoring
 * or initialising each persistent control right after its construction.
 */
#include "components.h"

#include <QWidget>

namespace platform::components {

namespace {
// Built on first use, so classes can register even during static initialisation.
QMap<QString, Factory>& registry() {
    static QMap<QString, Factory> factories;
    return factories;
}
} // namespace

// Registering a name again replaces its factory.
void register_class(const QString& class_name, Factory factory) {
    registry().insert(class_name, std::move(factory));
}

bool is_registered(const QString& class_name) {
    return registry().contains(class_name);
}

QWidget* create(const QString& class_name, QWidget* parent, const Property_Bag* saved) {
    const auto it = registry().constFind(class_name);
    if (it == registry().constEnd()) return nullptr;
    QWidget* widget = (*it)(parent);
    // A widget that is not a Persistent_Control is returned as the factory made it.
    if (auto* control = dynamic_cast<Persistent_Control*>(widget)) {
        if (saved)
            control->ReadProperties(*saved);
        else
            control->InitProperties();
    }
    return widget;
}

} // namespace platform::components
