#pragma once

#include "common/idioma.h"
#include "common/splash_window.h"

#include <QString>
#include <functional>

class QLabel;

namespace designer {

// What the splash hands over to: shows the designer's main window and, when `design_path` is not
// empty, opens that design in it. The program installs it before it starts (main.cpp); tests
// install a recorder.
using Main_Window_Opener = std::function<void(const QString& design_path)>;
void set_main_window_opener(Main_Window_Opener opener);

// The designer's splash: the version and text 0 for six seconds, then the main window with the
// design named on the command line. A click on its flag opens the language chooser, which holds
// the delay; the splash then shows its texts in the language chosen and waits the whole delay
// again. There is no way to skip the wait.
class inicio : public common::Splash_Window {
    Q_OBJECT
public:
    static constexpr int Delay_ms = 6000;

    explicit inicio(QWidget* parent = nullptr);

    // (Re)loads the texts in the current language; a language file without text 0 shows the
    // installation message, and the start goes on.
    void Load_Texts();
    // The flag's click: the language chooser, modal, then the texts again and a full delay.
    void Image1_MouseUp();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    common::Idioma Idioma;

protected:
    void Hand_Over() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap background_;
};

} // namespace designer
