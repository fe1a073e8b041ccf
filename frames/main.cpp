// The frame designer framesmith: its start routine, then the splash hands over to the editor.

#include "common/program_start.h"
#include "frames/frame_editor.h"
#include "frames/frame_model.h"
#include "frames/start_up.h"
#include "palette/paletero.h"
#include "platform/program.h"

#include <QApplication>

namespace {

// What a test running the program reads back: the frame the editor opened with.
void report_editor(frames::Marcos& window) {
    common::test_report(QStringLiteral("main window|%1|%2 x %3|%4 colours|%5")
                            .arg(platform::program::command_line())
                            .arg(frames::Corner_Width)
                            .arg(frames::Corner_Height)
                            .arg(window.Paletero->Numero_Colores())
                            .arg(window.windowTitle()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!frames::Main(report_editor)) return 0;
    return app.exec();
}
