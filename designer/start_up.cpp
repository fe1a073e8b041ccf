/*
 * Starts the designer: Main fixes Program_Folder, registers the file type, builds the splash and
 * shows it once the instance lock is claimed. Registration reads Program_Folder, so it has to
 * follow start_program.
 */
#include "designer/start_up.h"

#include "common/program_name.h"
#include "designer/program_state.h"
#include "designer/splash.h"

#include <memory>

namespace designer {

namespace {

// The executable, also the name of its running-instance lock.
const QString Executable = QStringLiteral("corvinda");

} // namespace

QStringList designer_data_folders() {
    return {QStringLiteral("tejidos"), QStringLiteral("entorno"),  QStringLiteral("motivos"),
            QStringLiteral("paletas"), QStringLiteral("trabajos"), QStringLiteral("doruva"),
            QStringLiteral("marcos")};
}

common::File_Type design_file_type() {
    return {.title = QStringLiteral("Trabajo de Corvinda"),
            .extension = QStringLiteral(".cvd"),
            .program = Executable,
            .flag_key = QStringLiteral("Reg_CVD"),
            .counter_key = QStringLiteral("Reg_CVD_CONTA"),
            .every = 10};
}

void Register_Design_Type() {
    common::register_file_type(design_file_type(), Program_Folder);
}

bool Main() {
    Program_Folder = common::start_program({common::Program_Designer, designer_data_folders(), {}});
    Register_Design_Type();

    auto splash = std::make_unique<inicio>();
    // The splash already exists here, so a refused start has loaded its texts too, and the
    // unique_ptr destroys it unshown. On success WA_DeleteOnClose takes over ownership, hence
    // release().
    if (!common::claim_instance(Executable, common::Second_Instance::Told)) return false;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash.release()->show();
    return true;
}

} // namespace designer
