// The language editor doruva: its start window hands over to the editor window.

#include "tools/doruva/start_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!doruva::Main()) return 0;
    return app.exec();
}
