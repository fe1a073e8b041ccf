// The picture import zaduduzi: its start routine, then the splash hands over to step 1.

#include "common/test_console_commands.h"
#include "importing/start_up.h"
#include "importing/step1_art.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zaduduzi::art::program_icon());
    if (!zaduduzi::Main()) return 0;
    common::listen_to_test_console();
    return app.exec();
}
