#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace common {

// The one-character first argument with which the designer starts the print and import programs,
// and by which they know that the designer started them.
inline const QString Launch_Marker = QStringLiteral("*");

// The start routine every program of the suite runs before its first window, configured by the
// program:
//
//     Program_Folder = common::start_program({common::Program_Designer,
//                                             {QStringLiteral("entorno"), ...},
//                                             design_type});
//     auto splash = std::make_unique<inicio>();      // a common::Splash_Window
//     if (!common::claim_instance(QStringLiteral("corvinda"), common::Second_Instance::Told))
//         return false;                                // end at once, no window
//     splash.release()->show();
//
// Programs without a splash of this kind (doruva) use the pieces on their own.

// A file type a program keeps registered with the desktop, so that opening such a file starts the
// program with the file's path.
struct File_Type {
    QString title;     // the type's description: "Trabajo de Corvinda"
    QString extension; // with its dot: ".cvd"
    QString program;   // the executable of the program folder that opens it: "corvinda"
    // Settings of section "Configuracion": the flag is "True" once the type is registered. A
    // program with a counter registers again every `every` starts (the counter wraps to 0 and the
    // flag is deleted); without one it registers once, until the flag or its section is deleted.
    QString flag_key;    // "Reg_CVD"
    QString counter_key; // "Reg_CVD_CONTA", or empty
    int every = 10;
};

struct Program_Start {
    QString program_name;     // names the language files: Program_Designer, Program_Frames, ...
    QStringList data_folders; // created under the program folder, in this order
    std::optional<File_Type> file_type;
};

// Names the program for its language files, fixes the program folder, creates the data folders
// and keeps the file type registered. Returns the program folder, ending in '/'. When the
// test console was asked for (below), it is switched on here.
QString start_program(const Program_Start& start);

// The program folder with exactly one trailing '/'.
QString program_folder();
// Creates each folder under `program_folder`; an existing folder or a failure is passed over.
void create_data_folders(const QString& program_folder, const QStringList& names);
// The registration bookkeeping of File_Type; every failure is passed over. True when it
// registered the type this time.
bool register_file_type(const File_Type& type, const QString& program_folder);

// A setting read as a truth value: "True"/"False" in any case, or a number (non-zero is true);
// anything else gives `fallback`.
bool truth_value(const QString& text, bool fallback);

// The running-instance refusal. True when this process is now the only running instance of
// `program` (its executable's name) for this user. False when another one runs: with Told, the
// user has been shown texts 123 and 124 under title 125 of the program's language file (error
// icon, OK), with Silent nothing. The caller then ends at once, opening no window and handing its
// command line to nobody.
enum class Second_Instance { Told, Silent };
bool claim_instance(const QString& program, Second_Instance how);

// Test console: a program started with the environment variable SUITE_TEST_CONSOLE=1 (tests that
// run the real executables do so) prints every message box to stdout as one line
//     message|<title>|<text, line breaks as \n>
// then shows it as a user gets it and answers it with its preselected button at once, cancels
// every other dialog instead of showing it, and prints the lines given to test_report. Without the
// variable none of this happens.
bool test_console();
void install_test_console_if_asked();
void test_report(const QString& line);

} // namespace common
