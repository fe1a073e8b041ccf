#pragma once

#include "common/idioma.h"
#include "common/splash_window.h"

#include <QPointer>

class QLabel;

namespace chartsmith {

class Generador;

// chartsmith's splash: the version line and a second line, each over a darker copy one pixel to
// the right and below, for three seconds; a click on the window (not on a label) or a key that
// types a character shows the editor at once. The editor window is built while the splash is on
// the screen and shown when it hands over.
class inicio : public common::Splash_Window {
    Q_OBJECT
public:
    static constexpr int Delay_ms = 3000;
    static constexpr int Width = 420;
    static constexpr int Height = 240;

    explicit inicio(QWidget* parent = nullptr);
    ~inicio() override;

    // The editor window, once the splash has built it.
    Generador* editor() const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    common::Idioma Idioma;

protected:
    void Prepare() override;
    void Hand_Over() override;

private:
    QPointer<Generador> editor_;
    bool handed_over_ = false;
};

} // namespace chartsmith
