#pragma once

#include "common/idioma.h"
#include "common/splash_window.h"

#include <QPointer>
#include <array>
#include <functional>

class QLabel;
class QTimer;

namespace common {
class Flag_Button;
}

namespace doruva {

class Doruva;

// doruva's start: refuses a second running instance without a word, names the program for its
// language files (Vocabrio), creates the "doruva" folder and shows the start window. False when
// another doruva runs: nothing is open and the program ends at once.
bool Main();

// The start window: the version and the twelve languages. Half a second after it loads, once it is
// visible, the current language is pressed and the five-second wait before the editor window
// begins; a click on a language starts the wait again, a double click makes that language the
// current one of every program of the suite and beeps, and a click on the window itself opens the
// editor at once.
class Inicio : public common::Splash_Window {
    Q_OBJECT
public:
    static constexpr int Languages = 12;
    static constexpr int Delay_ms = 5000;
    static constexpr int Visible_Wait_ms = 500;

    explicit Inicio(QWidget* parent = nullptr);

    void Load_Texts();
    void Timer2_Timer();
    void Option1_Click(int language);
    void Option1_DblClick(int language);

    // The editor window once the start window has handed over to it.
    Doruva* editor() const;

    std::array<common::Flag_Button*, Languages> Option1{};
    QLabel* Label1;
    // The wait until the window is visible; the five-second wait is delay_timer().
    QTimer* Timer2;
    common::Idioma Idioma1;
    // The system beep; tests count it.
    std::function<void()> beep;

protected:
    void Prepare() override;
    void Hand_Over() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
    bool visible_wait_over_ = false;
    QPointer<Doruva> editor_;
};

} // namespace doruva
