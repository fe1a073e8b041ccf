// The fabric library editor clothsmith: its start routine, then the splash hands over to the
// editor window.

#include "tools/clothsmith/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!clothsmith::Main()) return 0;
    return app.exec();
}
