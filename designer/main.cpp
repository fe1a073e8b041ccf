// The designer corvinda: its start routine, then the splash hands over to the main window.

#include "common/program_start.h"
#include "common/test_console_commands.h"
#include "designer/command_line_design.h"
#include "designer/main_window.h"
#include "designer/program_state.h"
#include "designer/splash.h"
#include "designer/start_up.h"

#include <QApplication>

namespace {

void open_main_window(const QString& design_path) {
    auto* window = new designer::Cvd;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!design_path.isEmpty()) designer::Open_Command_Line_Design(*window, design_path);
    // What a test running the program reads back: the design now in the program's state.
    const formats::Design_Header& header = designer::Current_Header;
    common::test_report(QStringLiteral("main window|%1|%2 x %3|%4")
                            .arg(design_path)
                            .arg(header.Width)
                            .arg(header.Height)
                            .arg(header.Design_Title));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    designer::set_main_window_opener(open_main_window);
    if (!designer::Main()) return 0;
    common::listen_to_test_console();
    return app.exec();
}
