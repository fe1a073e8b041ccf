/*
 * Opens, saves and creates cards, putting the user's questions and failure notices around the card
 * store's reads and writes. Opening and saving share one Card_State: Selected_Card is the request,
 * Current_Card is what the table belongs to, and the first replaces the second only after the file
 * work succeeds. Questions come before any file access, so a refusal costs nothing. Creating a
 * card leaves that state alone; the caller must select the new card and open it.
 */
#include "card_editor.h"

#include "card_library/card_store.h"
#include "platform/call_error.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/text_codec.h"

namespace cards {

namespace {

// Language texts of the card editor.
enum Text : int {
    Unsaved_Changes = 92,
    Open_Anyway = 93,
    Unsaved_Title = 94,
    Card_Is_Locked = 95,
    Locked_Title = 96,
    Saved_Into = 110,
    Continue_Question = 480,
    Caution_Title = 481,
    Lock_Question = 111,
    Lock_Title = 112,
    Read_Failed = 140,
    Save_Failed = 141,
    Create_Failed = 142,
    File_Error_Title = 143,
};

using Busy = platform::event_loop::Busy_Scope;

// The name is wrapped in doubled single quotes with a space after it, so message text can follow
// directly: Rojo gives ''Rojo'' and a space.
QString quoted(const QString& name) {
    return QStringLiteral("''") + platform::trim_blanks(name) + QStringLiteral("'' ");
}

// Only an explicit Yes counts as consent; any other answer is a refusal.
bool ask(const QString& message, const QString& title, int preselected, QWidget* parent) {
    return platform::message_box(message, title, platform::Icon::Question, platform::Buttons::YesNo,
                                 preselected, parent) == platform::Answer::Yes;
}

void tell_failure(const QString& name, int what, const Texts& text, QWidget* parent) {
    platform::message_box(quoted(name) + text(what), text(File_Error_Title),
                          platform::Icon::Exclamation, platform::Buttons::Ok, 1, parent);
}

} // namespace

Card_Result Open_Card(Card_State& state, const Texts& text, QWidget* parent) {
    if (state.Card_Changed &&
        !ask(text(Unsaved_Changes) + u'\n' + text(Open_Anyway), text(Unsaved_Title), 1, parent)) {
        // The list selection goes back to the card still held in the table. Otherwise a later save
        // would take the refused card for its target.
        state.Selected_Card = state.Current_Card;
        return {Card_Outcome::Declined};
    }

    // The file is read into a local value, so a failed read cannot damage the colours being
    // edited.
    std::optional<Card_Table> read;
    {
        // The inner block ends the busy scope before any message box opens.
        Busy busy;
        read = Read_Card_File(state.Selected_Card);
    }
    if (!read) {
        tell_failure(state.Selected_Card, Read_Failed, text, parent);
        // A failed read yields just an empty optional, with no error number, so a fixed one is
        // reported.
        return {Card_Outcome::Failed, false, platform::Error_Path_Access};
    }
    state.Current_Card = state.Selected_Card;
    state.table = std::move(*read);
    state.Card_Changed = false;

    // A lock does not stop the opening: the card is already current, and the flag leaves it to the
    // caller to act on it.
    const bool locked = Paleta_Bloqueada(state.Current_Card);
    if (locked)
        platform::message_box(quoted(state.Current_Card) + text(Card_Is_Locked), text(Locked_Title),
                              platform::Icon::Information, platform::Buttons::Ok, 1, parent);
    return {Card_Outcome::Done, locked};
}

Card_Result Save_Card(Card_State& state, bool lock, const Texts& text, QWidget* parent) {
    QString target = state.Current_Card;
    if (state.Selected_Card != state.Current_Card) {
        const QString question =
            platform::trim_blanks(state.Current_Card) + u' ' + text(Saved_Into) + u' ' +
            platform::trim_blanks(state.Selected_Card) + u'\n' + text(Continue_Question);
        // The second button is preselected here, while opening preselects the first.
        if (!ask(question, text(Caution_Title), 2, parent)) return {Card_Outcome::Declined};
        target = state.Selected_Card;
    }
    // The card changes hands only once both questions are answered, so declining the second
    // leaves the current card as it was.
    if (lock && !ask(text(Lock_Question), text(Lock_Title), 2, parent))
        return {Card_Outcome::Declined};

    int error = 0;
    {
        Busy busy;
        // Sorting changes the shared table itself, so entry numbers taken before this point may
        // now mean other colours; a successful save therefore resets the selection.
        Sort_Card(state.table);
        error = Write_Card(target, state.table, lock);
    }
    if (error != 0) {
        tell_failure(target, Save_Failed, text, parent);
        return {Card_Outcome::Failed, false, error};
    }
    state.Current_Card = target;
    state.Card_Changed = false;
    state.Selected_Entry = 1;
    // The lock state is tested again on the saved card instead of echoing the lock argument.
    return {Card_Outcome::Done, Paleta_Bloqueada(target)};
}

bool Create_Card(const QString& name, const Texts& text, QWidget* parent) {
    int error = 0;
    {
        Busy busy;
        error = Write_New_Card(name);
    }
    if (error == 0) return true;
    tell_failure(name, Create_Failed, text, parent);
    return false;
}

} // namespace cards
