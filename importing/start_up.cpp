/*
 * Sets the program folder, builds the splash, and shows it once the instance lock is claimed; when
 * the claim fails, the unique_ptr destroys the unshown splash on return.
 */
#include "importing/start_up.h"

#include "common/program_name.h"
#include "common/program_start.h"
#include "importing/import_state.h"
#include "importing/splash.h"

#include <memory>

namespace zaduduzi {

namespace {

// The executable, also the name of its running-instance lock.
const QString Executable = QStringLiteral("zaduduzi");

} // namespace

bool Main() {
    Program_Folder = common::start_program(
        {common::Program_Import, {QStringLiteral("entorno"), QStringLiteral("paletas")}, {}});
    auto splash = std::make_unique<inicio>();
    if (!common::claim_instance(Executable, common::Second_Instance::Silent)) return false;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // From here the window deletes itself on closing, so the unique_ptr must let go or it would be
    // deleted twice.
    splash.release()->show();
    return true;
}

} // namespace zaduduzi
