/*
 * Turns a table of text numbers into the captions and tooltips of a window. Each line is read from
 * the language file, given its suffix and sent by its slot to a setter or to the line's own
 * function. The setters find out at run time what kind of object they hold.
 */
#include "window_texts.h"

#include "common/barra.h"
#include "common/entrada.h"
#include "common/idioma.h"

#include <QMetaProperty>
#include <QWidget>

namespace common {

namespace {

bool set_writable_property(QObject* target, const char* name, const QString& text) {
    const QMetaObject* meta = target->metaObject();
    const int index = meta->indexOfProperty(name);
    // setProperty would quietly add a dynamic property under an unknown name, so the name is
    // looked up first. The false result lets set_caption try the next name.
    if (index < 0 || !meta->property(index).isWritable()) return false;
    return target->setProperty(name, text);
}

} // namespace

Window_Text caption(QObject* target, int number, const QString& suffix) {
    return {target, number, Window_Text::Slot::Caption, suffix, {}};
}

Window_Text tooltip(QObject* target, int number, const QString& suffix) {
    return {target, number, Window_Text::Slot::Tooltip, suffix, {}};
}

Window_Text text_to(int number, std::function<void(const QString&)> apply, const QString& suffix) {
    return {nullptr, number, Window_Text::Slot::Custom, suffix, std::move(apply)};
}

void set_caption(QObject* target, const QString& text) {
    if (!target) return;
    if (auto* bar = qobject_cast<Barra*>(target)) {
        bar->Caption(text);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    // Comes before the property lookup, so an object that is a window gets its title set even if
    // it also has a text.
    if (widget && widget->isWindow()) {
        widget->setWindowTitle(text);
        return;
    }
    if (set_writable_property(target, "text", text)) return;
    // A group box has no "text" property and gets its caption here.
    if (set_writable_property(target, "title", text)) return;
    if (widget) widget->setWindowTitle(text);
}

void set_tooltip(QObject* target, const QString& text) {
    if (!target) return;
    if (auto* entry = qobject_cast<Entrada*>(target)) {
        entry->MYTOOLTILTEXT(text);
        return;
    }
    set_writable_property(target, "toolTip", text);
}

void apply_texts(const Idioma& idioma, const std::vector<Window_Text>& table) {
    for (const Window_Text& line : table) {
        // The suffix is added before the slot is chosen, so custom functions receive it too:
        // "Corner" with ":" arrives as "Corner:".
        const QString text = idioma.Lee(line.number) + line.suffix;
        switch (line.slot) {
        case Window_Text::Slot::Caption:
            set_caption(line.target, text);
            break;
        case Window_Text::Slot::Tooltip:
            set_tooltip(line.target, text);
            break;
        case Window_Text::Slot::Custom:
            if (line.apply) line.apply(text);
            break;
        }
    }
}

void load_texts(Idioma& idioma, const std::vector<Window_Text>& table) {
    // Must come first, since the lines below are read in the language chosen here.
    idioma.Inicia(255);
    apply_texts(idioma, table);
}

} // namespace common
