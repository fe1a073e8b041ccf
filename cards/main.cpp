// The colour-card editor chartsmith: its start routine, then the splash hands over to the editor.

#include "cards/chartsmith_art.h"
#include "cards/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(chartsmith::art::program_icon());
    if (!chartsmith::Main()) return 0;
    return app.exec();
}
