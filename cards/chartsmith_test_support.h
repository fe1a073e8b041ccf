#pragma once

// What the window tests of chartsmith share: a fresh installation with the shipped texts, the
// program-wide card state emptied, card files written as the editor would write them, and the
// modal windows that a click opens.

#include "card_library/card_store.h"
#include "cards/program_state.h"
#include "common/idioma.h"
#include "common/program_name.h"
#include "formats/card_file.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace chartsmith::testing {

struct Colour {
    int r, g, b;
    QString code;
    QString name;
};

inline cards::Card_Record record_of(const Colour& c) {
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
            static_cast<std::uint8_t>(c.b), c.code, c.name};
}

// `count` colours coded 1, 2, ... with distinct colours and names.
inline std::vector<Colour> numbered_colours(int count) {
    std::vector<Colour> colours;
    for (int i = 1; i <= count; ++i)
        colours.push_back(
            {i % 256, i / 256 + 1, 7, QString::number(i), QStringLiteral("COLOUR %1").arg(i)});
    return colours;
}

class Chartsmith_Test : public ::testing::Test {
protected:
    Chartsmith_Test() {
        common::set_program_name(common::Program_Cards);
        env.install_languages();
        reset_program_state();
        Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("paletas")));
    }
    ~Chartsmith_Test() override { reset_program_state(); }

    QString card_path(const QString& name) const {
        return env.path(QStringLiteral("paletas/") + name + QStringLiteral(".cck"));
    }

    void write_card(const QString& name, const std::vector<Colour>& colours,
                    bool locked = false) const {
        std::vector<cards::Card_Record> records;
        for (const Colour& c : colours) records.push_back(record_of(c));
        platform::testing::write_file(
            card_path(name), formats::write_card_colours(QByteArray(), records,
                                                         locked ? formats::locked_card_header()
                                                                : formats::new_card_header()));
    }

    // Puts `colours` into the program's card as if the card `name` had been opened.
    void hold_card(const QString& name, const std::vector<Colour>& colours) const {
        std::vector<cards::Card_Record> records;
        for (const Colour& c : colours) records.push_back(record_of(c));
        Card.table = cards::Card_Table(records);
        Card.Current_Card = name;
        Card.Selected_Card = name;
        Card.Selected_Entry = colours.empty() ? 0 : 1;
    }

    static QString shipped(int number, int language = 0) {
        common::Idioma idioma;
        idioma.Inicia(language);
        return idioma.Lee(number);
    }

    static void set_language(int language) {
        platform::settings::save(platform::settings::Application, QStringLiteral("Idioma"),
                                 QStringLiteral("Actual"), QString::number(language));
    }

    // Runs `step` on the modal window of type W once the next action has opened it; the action
    // waits for it to close. A window `step` leaves open is cancelled.
    template <typename W> static void when_modal(std::function<void(W&)> step, bool* seen) {
        QTimer::singleShot(0, [step = std::move(step), seen] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            if (seen) *seen = window != nullptr;
            if (!window) return;
            step(*window);
            if (window->isVisible()) window->reject();
        });
    }

    platform::testing::Test_Environment env;
};

} // namespace chartsmith::testing
