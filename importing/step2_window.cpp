#include "importing/step2_window.h"

#include <QWidget>

namespace zaduduzi {

class Importa_paso_2 : public QWidget {
public:
    Importa_paso_2() { setAttribute(Qt::WA_DeleteOnClose); }
};

Importa_paso_2* open_step2(QWidget* /*step1*/) {
    auto* window = new Importa_paso_2;
    window->showMaximized();
    return window;
}

} // namespace zaduduzi
