// The palette builder huesmith: its start routine, then the splash hands over to the builder
// window.

#include "tools/huesmith/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!huesmith::Main()) return 0;
    return app.exec();
}
