#pragma once

#include "card_library/card_table.h"
#include "platform/dialogs.h"

#include <QString>
#include <functional>

class QWidget;

namespace palette {
class Palette_Control;
}

namespace common {

class Idioma;

// The palette commands of the programs that build palettes from colour cards (the designer's
// colour-card dialog, the frame designer's card dialog, the palette builder): add a card colour,
// load a palette file over the palette, merge one into it, save it, and clear it, each with its
// question, file dialog and messages. The programs differ only in their texts and in what they do
// to their own work around a command, so each configures the texts once and does the rest around
// the calls:
//
//     common::Palette_File_Commands files(Paletero, Idioma, setup, this);
//     if (files.Load(!Design_Saved) == common::Palette_Command::Done) { ...empty the design... }

// A question asked before a command throws away unsaved work. The declining button (Cancel, No)
// is preselected.
struct Palette_Question {
    int text = 0;        // 0: the command asks nothing
    int second_text = 0; // a second line, joined by a line break; 0 for none
    int title = 0;
    bool yes_no = false; // Yes and No rather than OK and Cancel
};

// A file dialog. Its filter is the language text `filter_text` (none when 0) followed by
// `filter`: "|*.pck" after a description, or a whole literal filter such as "Paletas. *.pck|*.pck".
// An open dialog takes only an existing file unless `must_exist` is cleared.
struct Palette_File_Dialog {
    int title = 0;
    int filter_text = 0;
    QString filter;
    bool must_exist = true;
};

// A message with an OK button. With `error_number` the text is followed by " (", the run-time
// error number and ")".
struct Palette_Message {
    int text = 0; // 0: no message
    int title = 0;
    bool error_number = false;
    platform::Icon icon = platform::Icon::None;
};

struct Palette_File_Setup {
    Palette_Question load_question;
    Palette_Question merge_question;
    Palette_Question clear_question;
    Palette_File_Dialog load_dialog;
    Palette_File_Dialog merge_dialog;
    Palette_File_Dialog save_dialog;
    Palette_Message load_failed;
    Palette_Message save_failed;
    // Shown after a merge in which some colours were already in the palette, or, with
    // `report_when_all_new`, after one in which none was.
    Palette_Message merge_report;
    bool report_when_all_new = false;
    // Shown when a card colour to add has its code in the palette already, and when the palette
    // has no free slot for it.
    Palette_Message colour_present;
    Palette_Message palette_full;
};

enum class Palette_Command {
    Declined,  // the question was answered with Cancel or No
    Cancelled, // the file dialog was cancelled
    Done,
    Failed, // the palette control reported a failure (its message has been shown)
};

class Palette_File_Commands {
public:
    Palette_File_Commands(palette::Palette_Control& palette, const Idioma& idioma,
                          Palette_File_Setup setup, QWidget* parent = nullptr);

    // Adds the colour of a card to the palette, the card's name (cut to the maker's width) as its
    // maker: the new slot, or 0 when nothing was added (colour_present or palette_full has been
    // shown; a colour without a code adds nothing silently). The palette is not repainted.
    int Add_Card_Colour(const cards::Card_Record& colour, const QString& card_name);
    // Question (when `unsaved`), open dialog, then `before_load` (a host that empties its work
    // before reading does it there) and the load. A failed load leaves the palette as it was and
    // shows load_failed; Failed is returned and error() holds the number.
    Palette_Command Load(bool unsaved, const std::function<void()>& before_load = {});
    // Question (when `unsaved` and a merge question is set), open dialog, merge. A file that
    // cannot be read adds nothing and gives Failed without a message; merge_report is shown as
    // configured. The palette is not repainted and the selection does not change.
    Palette_Command Merge(bool unsaved);
    // Save dialog and write; a name chosen without ".pck" (in any letter case) gets it. A failed
    // write shows save_failed and gives Failed.
    Palette_Command Save();
    // Question (when `unsaved`), then the palette is emptied.
    Palette_Command Clear(bool unsaved);

    // The file chosen by the last command and the error number of its load or save (0: none).
    const QString& path() const { return path_; }
    int error() const { return error_; }
    // The merge's own result: true when none of the file's colours was already there.
    bool all_new() const { return all_new_; }

    // Where the file dialogs start: the program folder's "paletas".
    static QString Palettes_Folder();

private:
    bool ask(const Palette_Question& question) const;
    void tell(const Palette_Message& message, int error) const;
    platform::File_Request request(const Palette_File_Dialog& dialog) const;

    palette::Palette_Control& palette_;
    const Idioma& idioma_;
    Palette_File_Setup setup_;
    QWidget* parent_;
    QString path_;
    int error_ = 0;
    bool all_new_ = true;
};

} // namespace common
