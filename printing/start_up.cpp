/*
 * Prepares the data folders and the PDF folder, then shows the splash only if the claim to be the
 * single instance succeeds.
 */
#include "printing/start_up.h"

#include "common/program_name.h"
#include "common/program_start.h"
#include "platform/printing.h"
#include "printing/splash.h"

#include <memory>

namespace printing {

QStringList print_data_folders() {
    return {QStringLiteral("tejidos"), QStringLiteral("entorno"), QStringLiteral("paletas"),
            QStringLiteral("trabajos")};
}

bool Main() {
    const QString folder = common::start_program({common::Program_Print, print_data_folders(), {}});
    platform::printing::set_pdf_folder(folder + QStringLiteral("trabajos/"));
    auto splash = std::make_unique<Inicio>();
    if (!common::claim_instance(QStringLiteral("rudavevi"), common::Second_Instance::Told))
        return false;
    // After a refused claim the unique_ptr destroys the unshown splash; from here on, closing it
    // deletes it, so release() gives up ownership.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash.release()->show();
    return true;
}

} // namespace printing
