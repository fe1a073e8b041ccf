#pragma once

// What the start tests of the tools with the stitched splash share: a fresh installation with the
// shipped language files, the splash on screen, the shipped texts, and a clean end.

#include "common/idioma.h"
#include "common/program_name.h"
#include "common/tool_splash.h"
#include "platform/program.h"
#include "platform/testing/test_environment.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

namespace common::testing {

template <class Main_Window> class Tool_Start_Test : public ::testing::Test {
protected:
    // `reset` puts the program's own state back; it runs before the test and after it.
    Tool_Start_Test(QString executable, std::function<void()> reset)
        : executable_(std::move(executable)), reset_(std::move(reset)) {
        env.install_languages();
        if (reset_) reset_();
    }
    ~Tool_Start_Test() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<common::Tool_Splash*>(w) || qobject_cast<Main_Window*>(w)) delete w;
        platform::program::release_single_instance(executable_);
        if (reset_) reset_();
        common::set_program_name(QString());
    }

    // The splash on screen, or null.
    static common::Tool_Splash* the_splash() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<common::Tool_Splash*>(w); s && s->isVisible()) return s;
        return nullptr;
    }

    // A text of the program's shipped language file, in the first language.
    static QString shipped(int number) {
        common::Idioma idioma;
        idioma.Inicia(255);
        return idioma.Lee(number);
    }

    platform::testing::Test_Environment env;

private:
    QString executable_;
    std::function<void()> reset_;
};

} // namespace common::testing
