/*
 * Runs the palette commands shared by several programs: question, file dialog, work on the palette
 * control, then message. Load, Merge and Clear ask first if there is unsaved work, and each step
 * that is declined or cancelled ends the command before the palette is touched. Texts are given as
 * language numbers in the setup and looked up through Idioma when needed. The last path, error
 * number and merge result stay in the object for the host to read after a command.
 */
#include "palette_file_commands.h"

#include "common/idioma.h"
#include "formats/palette_record.h"
#include "palette/palette_control.h"
#include "platform/call_error.h"
#include "platform/event_loop.h"
#include "platform/program.h"

#include <QFileInfo>

namespace common {

namespace {

using Busy = platform::event_loop::Busy_Scope;

} // namespace

Palette_File_Commands::Palette_File_Commands(palette::Palette_Control& palette,
                                             const Idioma& idioma, Palette_File_Setup setup,
                                             QWidget* parent)
    : palette_(palette), idioma_(idioma), setup_(std::move(setup)), parent_(parent) {}

QString Palette_File_Commands::Palettes_Folder() {
    return platform::program::folder() + QStringLiteral("paletas");
}

// True means go on. Text 0 is no question and counts as consent, and it has to be caught before
// Lee, for which 0 is an ordinary text number.
bool Palette_File_Commands::ask(const Palette_Question& question) const {
    if (question.text == 0) return true;
    QString text = idioma_.Lee(question.text);
    if (question.second_text != 0)
        text += QStringLiteral("\r\n") + idioma_.Lee(question.second_text);
    const platform::Buttons buttons =
        question.yes_no ? platform::Buttons::YesNo : platform::Buttons::OkCancel;
    // The 2 preselects the second button, Cancel or No, so pressing Enter by habit does not
    // discard work.
    const platform::Answer answer = platform::message_box(
        text, idioma_.Lee(question.title), platform::Icon::Question, buttons, 2, parent_);
    return answer == platform::Answer::Ok || answer == platform::Answer::Yes;
}

// `error` appears only if the message asks for it: number 53 adds " (53)". Callers without an
// error pass 0.
void Palette_File_Commands::tell(const Palette_Message& message, int error) const {
    if (message.text == 0) return;
    QString text = idioma_.Lee(message.text);
    if (message.error_number) text += QStringLiteral(" (%1)").arg(error);
    platform::message_box(text, idioma_.Lee(message.title), message.icon, platform::Buttons::Ok, 1,
                          parent_);
}

platform::File_Request Palette_File_Commands::request(const Palette_File_Dialog& dialog) const {
    platform::File_Request request;
    request.title = idioma_.Lee(dialog.title);
    // 0 means no description here, so Lee must not be asked for it; it would return text 0.
    request.filter =
        (dialog.filter_text != 0 ? idioma_.Lee(dialog.filter_text) : QString()) + dialog.filter;
    request.initial_folder = Palettes_Folder();
    request.must_exist = dialog.must_exist;
    return request;
}

int Palette_File_Commands::Add_Card_Colour(const cards::Card_Record& colour,
                                           const QString& card_name) {
    const int result =
        palette_.Añade_Color(colour.R, colour.G, colour.B, colour.Codigo, colour.Nombre,
                             card_name.left(formats::Palette_Marca_Width));
    // Above 1000: the code is in slot result - 1000 already.
    if (result > 1000) {
        tell(setup_.colour_present, 0);
        return 0;
    }
    if (result == -1) {
        tell(setup_.palette_full, 0);
        return 0;
    }
    // What remains below the first colour slot means nothing was added, and it is reported as 0
    // without a message.
    return result < palette::First_Colour_Slot ? 0 : result;
}

// A cancelled dialog leaves path() at the file of an earlier command, while error() is already
// reset to 0.
Palette_Command Palette_File_Commands::Load(bool unsaved,
                                            const std::function<void()>& before_load) {
    error_ = 0;
    if (unsaved && !ask(setup_.load_question)) return Palette_Command::Declined;
    const std::optional<QString> chosen =
        platform::dialogs().open_file(request(setup_.load_dialog), parent_);
    if (!chosen) return Palette_Command::Cancelled;
    path_ = *chosen;
    {
        const Busy busy;
        // Runs only after a file has been chosen, so declining or cancelling leaves the host's
        // work alone. It has already run when the load turns out to fail.
        if (before_load) before_load();
        error_ = palette_.Cargar_Paleta(path_);
    }
    if (error_ == 0) return Palette_Command::Done;
    tell(setup_.load_failed, error_);
    return Palette_Command::Failed;
}

Palette_Command Palette_File_Commands::Merge(bool unsaved) {
    error_ = 0;
    if (unsaved && !ask(setup_.merge_question)) return Palette_Command::Declined;
    const std::optional<QString> chosen =
        platform::dialogs().open_file(request(setup_.merge_dialog), parent_);
    if (!chosen) return Palette_Command::Cancelled;
    path_ = *chosen;
    // Suma_Paletas returns whether all colours were new and reports an unreadable file by
    // throwing, unlike Cargar_Paleta, which returns an error number. On a throw all_new() keeps
    // its previous value.
    try {
        const Busy busy;
        all_new_ = palette_.Suma_Paletas(path_);
    } catch (const platform::Call_Error& failure) {
        error_ = failure.number();
        return Palette_Command::Failed;
    }
    // One flag selects which outcome is reported. With report_when_all_new false, the message
    // appears if some colour was already present; with true, if none was.
    if (all_new_ == setup_.report_when_all_new) tell(setup_.merge_report, 0);
    return Palette_Command::Done;
}

Palette_Command Palette_File_Commands::Save() {
    error_ = 0;
    // No unsaved question here, since saving discards nothing in the palette. Overwriting a file
    // is confirmed by the dialog.
    platform::File_Request save = request(setup_.save_dialog);
    save.confirm_overwrite = true;
    save.default_suffix = QStringLiteral("pck");
    const std::optional<QString> chosen = platform::dialogs().save_file(save, parent_);
    if (!chosen) return Palette_Command::Cancelled;
    // Only palettes named ".pck" are listed by the open dialogs and the palette lists, so a name
    // chosen without any extension gets it. A name with another ending is kept as chosen: the
    // dialog asked before overwriting that very file, not one with ".pck" added.
    path_ = *chosen;
    if (QFileInfo(path_).suffix().isEmpty()) path_ += QStringLiteral(".pck");
    {
        const Busy busy;
        error_ = palette_.Guarda_Paleta(path_);
    }
    if (error_ == 0) return Palette_Command::Done;
    tell(setup_.save_failed, error_);
    return Palette_Command::Failed;
}

// Has no file dialog and cannot fail, so the outcome is either Declined or Done. path() is left as
// it was.
Palette_Command Palette_File_Commands::Clear(bool unsaved) {
    error_ = 0;
    if (unsaved && !ask(setup_.clear_question)) return Palette_Command::Declined;
    palette_.Borra_todos();
    return Palette_Command::Done;
}

} // namespace common
