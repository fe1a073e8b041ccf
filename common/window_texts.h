#pragma once

#include <QString>
#include <functional>
#include <vector>

class QObject;

namespace common {

class Idioma;

// One line of a window's text table: which object takes which language text, as its caption or
// its tooltip, with an optional literal suffix (a key hint such as " [CTRL+S]"). Anything else
// that takes a text (a tab, a list entry, a member string) is reached through `apply`.
struct Window_Text {
    enum class Slot { Caption, Tooltip, Custom };

    QObject* target = nullptr;
    int number = 0;
    Slot slot = Slot::Caption;
    QString suffix;
    std::function<void(const QString&)> apply;
};

// Caption: the title of a window, the text of a button, label or action, the title of a group
// box, the caption of a Barra.
Window_Text caption(QObject* target, int number, const QString& suffix = {});
// Tooltip: of a widget or action; of an Entrada's box and both arrows.
Window_Text tooltip(QObject* target, int number, const QString& suffix = {});
// Hands the text (with its suffix) to `apply`.
Window_Text text_to(int number, std::function<void(const QString&)> apply,
                    const QString& suffix = {});

// A window's text loader: chooses the current language (Inicia with 255), then gives every line
// of the table its text. A window declares its table once:
//     common::load_texts(Idioma, {
//         common::caption(this, 1),
//         common::caption(ui.Aceptar, 4),
//         common::tooltip(ui.Guardar, 12, QStringLiteral(" [CTRL+S]")),
//         common::text_to(15, [this](const QString& t) { tabs->setTabText(0, t); }),
//     });
void load_texts(Idioma& idioma, const std::vector<Window_Text>& table);
// The same without choosing the language again.
void apply_texts(const Idioma& idioma, const std::vector<Window_Text>& table);

// What a caption or tooltip line does with its text, for texts a window composes itself.
void set_caption(QObject* target, const QString& text);
void set_tooltip(QObject* target, const QString& text);

} // namespace common
