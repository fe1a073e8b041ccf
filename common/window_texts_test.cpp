/*
 * Runs one text table against a window, a button, a group box, a label, an action and the suite's
 * own Barra and Entrada, and checks where each text ends up. The texts come from a language file
 * written for the test, which the saved language setting selects. One number is left out of that
 * file to show what a missing text turns into.
 */
#include "common/barra.h"
#include "common/entrada.h"
#include "common/idioma.h"
#include "common/program_name.h"
#include "common/window_texts.h"
#include "formats/language_record.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::testing::Test_Environment;

namespace {

// A language file for program `program` in `language` holding `texts`.
void write_language(const Test_Environment& env, const QString& name,
                    std::initializer_list<std::pair<int, QString>> texts) {
    // Builds the file in memory, placing each text at the offset of its number. The numbers may
    // come in any order, as the buffer grows when needed and is never cut.
    QByteArray bytes;
    for (const auto& [number, text] : texts) {
        const qint64 offset = formats::language_record_offset(number);
        if (bytes.size() < offset + 128) bytes.resize(offset + 128, '\0');
        bytes.replace(offset, 128, formats::encode_language_record(text));
    }
    platform::testing::write_file(env.path(QStringLiteral("doruva/") + name), bytes);
}

} // namespace

TEST(WindowTexts, OneTableGivesEveryKindOfTargetItsText) {
    Test_Environment env;
    common::set_program_name(common::Program_Frames);
    // Has to be saved before load_texts, which picks the language from it: the value "9" leads to
    // the file Tramesol.9.
    platform::settings::save(platform::settings::Application, QStringLiteral("Idioma"),
                             QStringLiteral("Actual"), QStringLiteral("9"));
    write_language(env, QStringLiteral("Tramesol.9"),
                   {{1, QStringLiteral("Frame designer")},
                    {2, QStringLiteral("Save")},
                    {3, QStringLiteral("Save the frame")},
                    {4, QStringLiteral("Measures")},
                    {5, QStringLiteral("Corner")},
                    {6, QStringLiteral("Saving")},
                    {7, QStringLiteral("Side length")},
                    {8, QStringLiteral("Open")},
                    {9, QStringLiteral("Preview")}});

    // The window is on the stack and owns the objects created below, so they go when it does.
    QDialog window;
    auto* save = new QPushButton(&window);
    auto* group = new QGroupBox(&window);
    auto* label = new QLabel(&window);
    auto* bar = new common::Barra(&window);
    auto* entry = new common::Entrada(&window);
    // An action is no widget, so its caption can be set just through its "text" property.
    auto* open = new QAction(&window);
    QString preview;

    common::Idioma idioma;
    // Lines are applied from top to bottom. The label appears twice: number 5 first makes it
    // "Corner:", then number 10 replaces that, which is why the label is checked for the
    // placeholder at the end. `preview` is captured by reference and filled before load_texts
    // returns.
    common::load_texts(idioma, {
                                   common::caption(&window, 1),
                                   common::caption(save, 2),
                                   common::tooltip(save, 3, QStringLiteral(" [CTRL+S]")),
                                   common::caption(group, 4),
                                   common::caption(label, 5, QStringLiteral(":")),
                                   common::caption(bar, 6),
                                   common::tooltip(entry, 7),
                                   common::caption(open, 8),
                                   common::text_to(9, [&](const QString& t) { preview = t; }),
                                   common::caption(label, 10),
                               });

    EXPECT_EQ(idioma.file_path(), env.path(QStringLiteral("doruva/Tramesol.9")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Frame designer"));
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
    // The suffix follows the text directly, so the space before the bracket is part of the suffix.
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save the frame [CTRL+S]"));
    EXPECT_EQ(group->title(), QStringLiteral("Measures"));
    EXPECT_EQ(bar->Caption(), QStringLiteral("Saving"));
    // One tooltip line reaches all three parts of the entry, so the hint shows over the box and
    // over either arrow.
    EXPECT_EQ(entry->box()->toolTip(), QStringLiteral("Side length"));
    EXPECT_EQ(entry->up_arrow()->toolTip(), QStringLiteral("Side length"));
    EXPECT_EQ(entry->down_arrow()->toolTip(), QStringLiteral("Side length"));
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
    EXPECT_EQ(preview, QStringLiteral("Preview"));
    // Text 10 is missing: its placeholder shows and is now in the file for translation.
    EXPECT_EQ(label->text(), QStringLiteral("##<10>##"));
    EXPECT_EQ(idioma.Lee(10), QStringLiteral("##<10>##"));
    // Clears the name for the tests that follow. The checks above are EXPECTs, which let the test
    // run on after a failure; an ASSERT would return early and skip this line.
    common::set_program_name(QString());
}
