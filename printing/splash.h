#pragma once

#include "common/idioma.h"
#include "common/splash_window.h"

#include <functional>

class QLabel;

namespace printing {

// What the splash hands over to: shows rudavevi's main window. The program installs it
// (main.cpp); tests install a recorder.
using Main_Window_Opener = std::function<void()>;
void set_main_window_opener(Main_Window_Opener opener);

// rudavevi's splash: the version and the number of installed printers for five seconds, then the
// main window; with no printer at all, texts 120 and 121 and the end.
class Inicio : public common::Splash_Window {
    Q_OBJECT
public:
    static constexpr int Delay_ms = 5000;

    explicit Inicio(QWidget* parent = nullptr);

    // The version line: "Corvesta R." and the version's three numbers.
    static QString version_line();

    QLabel* Label1;
    QLabel* Label2;
    common::Idioma Idioma;

protected:
    void Prepare() override;
    void Hand_Over() override;
};

} // namespace printing
