// The picture import zaduduzi: its start routine, then the splash hands over to step 1.

#include "importing/start_up.h"
#include "importing/step1_art.h"
#include "importing/test_console_keys.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zaduduzi::art::program_icon());
    if (!zaduduzi::Main()) return 0;
    zaduduzi::listen_for_test_keys();
    return app.exec();
}
