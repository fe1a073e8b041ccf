#pragma once

#include "common/idioma.h"
#include "common/splash_window.h"

#include <QPointer>

class QLabel;

namespace zaduduzi {

class Importa_paso_1;

// zaduduzi's splash: the version line across the top and a second line near the bottom for five
// seconds; a click or a key shows step 1 at once. Step 1 loads hidden while the splash is up.
// zaduduzi runs only when the designer started it: with any other command line than the launch
// marker the splash tells the user so (text 2) and the program ends, starting nothing.
class inicio : public common::Splash_Window {
    Q_OBJECT

public:
    static constexpr int Delay_ms = 5000;
    static constexpr int Width = 461; // 6915 x 3825 twips
    static constexpr int Height = 255;

    explicit inicio(QWidget* parent = nullptr);
    ~inicio() override;

    // The step 1 window, once the splash has loaded it (and until it is discarded).
    Importa_paso_1* step1() const;

    QLabel* Label3;
    QLabel* Label2;
    common::Idioma Idioma1;

protected:
    void Prepare() override;
    void Hand_Over() override;

private:
    QPointer<Importa_paso_1> step1_;
    bool handed_over_ = false;
};

} // namespace zaduduzi
