/*
 * Unwraps the platform dialog's optional result into a plain string.
 */
#include "printing/folder_browser.h"

#include "platform/dialogs.h"

namespace printing {

QString ComDir::ShowDir(const QString& title) const {
    return platform::dialogs().browse_folder(title, owner_).value_or(QString());
}

} // namespace printing
