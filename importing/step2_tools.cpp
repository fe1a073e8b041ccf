// The tools of the conversion window: the colour card, the conversions, the levels and the
// clean-up, the selection, the palette commands, undo and the accept. The work itself lies in the
// plain files beside this one; here each tool takes the window's lock, shows its progress, asks
// its questions, records its undo step and shows the result.

#include "common/barra.h"
#include "common/entrada.h"
#include "importing/auto_conversion.h"
#include "importing/card_colours.h"
#include "importing/colour_conversion.h"
#include "importing/design_handover.h"
#include "importing/histogram_window.h"
#include "importing/import_state.h"
#include "importing/level_tools.h"
#include "importing/palette_editing.h"
#include "importing/selection_tools.h"
#include "importing/step2_texts.h"
#include "importing/step2_widgets.h"
#include "importing/step2_window.h"
#include "palette/paletero.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/picture_view.h"
#include "platform/program.h"
#include "platform/rounding.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace zaduduzi {

namespace T = step2_texts;

// --- What the tools share ----------------------------------------------------------------------

void Importa_paso_2::clear_bar() {
    // Min and Max are left as the last tool set them, so a tool that needs another range has to
    // set it before reporting progress.
    Control_barra->Caption(QString());
    Control_barra->Value(0);
}

// Neither locks nor clears the bar: the caller holds the lock before calling and cleans up
// afterwards, which lets it redraw the histogram or the picked colour in between. The undo step is
// saved after the change, so it holds the result and not the state before it.
void Importa_paso_2::adjust_tones(int caption,
                                  const std::function<void(const Work_Hooks&)>& adjust) {
    Control_barra->Caption(text(caption));
    // Columns count from 0, so a picture 200 wide runs the bar from 0 to 199.
    Control_barra->Max(Picture_Width - 1);
    Control_barra->Min(0);
    Control_barra->Value(0);
    adjust(bar_hooks(Control_barra));
    Control_barra->Value(Control_barra->Max());
    Save_Undo_Step();
    Redisplay();
}

// Changes the mask in place and leaves both pictures alone, which is why it records no undo step.
// Without a mask it still brings the tools' enabled state up to date and then does nothing.
void Importa_paso_2::change_selection(
    const std::function<void(platform::imaging::Selection&)>& change) {
    Update_Selection_Tools();
    if (!Selection_Mask.exists()) return;
    change(Selection_Mask);
    IVW->show_selection(Selection_Mask);
}

// First half of a selection tool. True means the lock is held and the bar is ready, so the caller
// must reach Unlock_UI on every path; false means nothing was locked and the caller just returns.
bool Importa_paso_2::start_selection_tool(int caption, bool needs_colour) {
    Update_Selection_Tools();
    // White stands for nothing picked, so a tool that works with the picked colour refuses it.
    if (!Selection_Mask.exists() || (needs_colour && Picked_RGB.is_white())) return false;
    Lock_UI();
    Control_barra->Caption(text(caption));
    Control_barra->Min(0);
    Control_barra->Max(Selection_Mask.width() - 1);
    return true;
}

// Second half of a tool begun under the lock: it makes the given colour the picked one, records
// the undo step and releases the lock. Tools that use up the picked colour pass White, which makes
// the colour tools refuse to run until something is picked again.
void Importa_paso_2::finish_tool(Rgb picked) {
    Picked_RGB = picked;
    Show_Picked_Colour(picked.r, picked.g, picked.b);
    Redisplay();
    Save_Undo_Step();
    clear_bar();
    Unlock_UI();
    Redisplay();
}

// Takes the lock but does not release it: the caller still has to settle the palette's selected
// slot, then unlock and redisplay. The result says whether anything was taken; if not, the picked
// colour stays and no undo step is saved, though the selection is already dropped.
bool Importa_paso_2::take_from_palette(int caption, Rgb picked,
                                       const std::function<bool(const Work_Hooks&)>& take) {
    Lock_UI();
    drop_selection();
    Control_barra->Caption(text(caption));
    Control_barra->Max(Picture_Width);
    const bool taken = take(bar_hooks(Control_barra));
    if (taken) {
        Redisplay();
        Picked_RGB = picked;
        Show_Picked_Colour(picked.r, picked.g, picked.b);
        Save_Undo_Step();
    }
    clear_bar();
    return taken;
}

// Expects the lock to be held and Abort_Flag to be cleared before the run. The steps inside report
// a stop, an empty card or a full palette through that one flag, and this method reads it to
// decide how to end.
void Importa_paso_2::finish_automatic_conversion() {
    Auto_Convert();
    // A run that was broken off skips the clean-up, so the stitches stay as the conversion left
    // them.
    if (!Abort_Flag) Command14_Click();
    IVW->redraw();
    Unlock_UI();
    Control_barra->Caption(text(T::Conversion_Done));
    Control_barra->Value(0);
    if (!Abort_Flag) TTab->setCurrentIndex(1);
    // Cleared last, because the tests above still need it and the next tool must not inherit this
    // stop.
    Abort_Flag = false;
}

// --- The colour card -------------------------------------------------------------------------

void Importa_paso_2::List_Colour_Cards() {
    const QStringList names = Card_List_Names();
    {
        // Refilling the list would otherwise send selection signals and could load a card halfway
        // through.
        const QSignalBlocker quiet(List2);
        List2->clear();
        List2->addItems(names);
    }
    // A negative index means there is no row to choose; the list is then left without a choice and
    // no card is loaded.
    const int chosen = Remembered_Card_Index(names, Remembered_Card());
    if (chosen < 0) return;
    {
        const QSignalBlocker quiet(List2);
        // Selected silently, then List2_Click is called directly, so the card is loaded once and
        // not a second time through the signal.
        List2->setCurrentRow(chosen);
    }
    List2_Click();
}

QString Importa_paso_2::Card_Name() const {
    const QListWidgetItem* item = List2->currentItem();
    return item ? item->text() : QString();
}

void Importa_paso_2::List2_Click() {
    const QString name = Card_Name();
    if (name.isEmpty()) return;
    // Auto_Convert calls this in the middle of its run to reload the card. The busy state then
    // belongs to the outer tool and must not be switched off here.
    const bool own_pointer = !busy();
    if (own_pointer) platform::event_loop::set_busy(true);
    Load_Colour_Card(name);
    Remember_Card(name);
    if (own_pointer) platform::event_loop::set_busy(false);
}

// --- Colour by colour ------------------------------------------------------------------------

void Importa_paso_2::Paso_a_paleta_Click() {
    // White means there is no picked colour to move.
    if (Picked_RGB.is_white()) return;
    Lock_UI();
    Control_barra->Caption(text(T::Moving_Colour));
    Control_barra->Max(Picture_Width);
    const Colour_Move move = converter().Move_Picked_Colour(Picked_RGB, bar_hooks(Control_barra));
    // Entry 0 means the card offered no colour to match.
    if (move.entry == 0) {
        message(T::Card_Empty, T::Card_Empty_Title);
        Control_barra->Caption(QString());
        Unlock_UI();
        return;
    }
    // Nothing is recorded for undo when the palette has no room for the colour.
    if (move.palette_full) {
        clear_bar();
        Unlock_UI();
        return;
    }
    finish_tool(White);
}

void Importa_paso_2::Agrupa_Tono_Click() {
    if (Picked_RGB.is_white()) return;
    const int x = static_cast<int>(Picked_X);
    const int y = static_cast<int>(Picked_Y);
    if (!Remaining_Picture.contains(x, y)) return;
    // Read afresh from the picture and not taken from Picked_RGB, since tools such as the level
    // filter change the picture without updating the picked colour.
    const Rgb reference = colour_at(Remaining_Picture, x, y);
    Lock_UI();
    adjust_tones(T::Adjusting_Tones, [&](const Work_Hooks& hooks) {
        Group_Tones(Remaining_Picture, reference, Colour_Tolerance(Entrada3->Value()), hooks);
    });
    Show_Picked_Colour(reference.r, reference.g, reference.b);
    clear_bar();
    Unlock_UI();
}

// One step of the sweep: it takes no lock and saves no undo step, both being left to the caller. A
// failure also raises Abort_Flag, and it is this flag that ends the sweep, because the loop there
// does not look at the return value.
bool Importa_paso_2::Convert_Colour_With_Tolerance(int X, int Y) {
    Control_barra->Max(Picture_Width);
    Control_barra->Value(0);
    const Colour_Move move = converter().Convert_Colour_With_Tolerance(
        X, Y, Colour_Tolerance(Entrada3->Value()), bar_hooks(Control_barra));
    if (move.entry == 0) {
        message(T::Card_Empty, T::Card_Empty_Title);
        Control_barra->Caption(QString());
        Abort_Flag = true;
        return false;
    }
    if (move.palette_full) {
        Abort_Flag = true;
        return false;
    }
    Show_Picked_Colour(move.colour.r, move.colour.g, move.colour.b);
    return true;
}

void Importa_paso_2::Command12_Click() {
    // An Esc pressed before the sweep began is not meant for it.
    Abort_Flag = false;
    Lock_UI();
    // The timer rests for the whole sweep and is started again at the end, so a new way out of
    // this method must restart it too.
    Timer1->stop();
    int pass = 0;
    for (;;) {
        Control_barra->Caption(text(T::Sweeping));
        Control_barra->Max(10);
        Control_barra->Value(10);
        QPoint next = Find_Next_Colour_Pixel(Remaining_Picture);
        // Lets waiting input be handled, so that an Esc can raise Abort_Flag; the flag is
        // therefore tested right after it and before the next colour is begun.
        platform::event_loop::yield();
        if (Abort_Flag) next = No_Pixel;
        if (next == No_Pixel) break;
        // Alternates between 1 and 2: from 0 comes 1, from 1 comes 2, from 2 comes 1 again. The
        // views are redrawn on the 1 passes, thus for every second colour.
        pass = pass % 2 + 1;
        if (pass == 1) {
            Control_barra->Modelo(4);
            Redisplay();
        } else {
            Control_barra->Modelo(6);
        }
        Convert_Colour_With_Tolerance(next.x(), next.y());
        platform::event_loop::yield();
    }
    // The whole sweep is one undo step, saved also when it was stopped partway.
    Save_Undo_Step();
    Control_barra->Caption(QString());
    Control_barra->Modelo(1);
    Control_barra->Value(0);
    Timer1->start(750);
    Redisplay();
    // The stitches are brought to the front after a complete sweep; a stopped one leaves the page
    // as it is.
    if (!Abort_Flag) TTab->setCurrentIndex(1);
    Abort_Flag = false;
    Unlock_UI();
}

// Works under the caller's lock. The second function passed to the converter shows each colour it
// reports in the picked-colour box.
void Importa_paso_2::Convert_All_Colours() {
    Control_barra->Caption(text(T::Converting_Colours));
    Control_barra->Max(Card_Count() + 1);
    Control_barra->Min(-1);
    Control_barra->Value(0);
    drop_selection();
    const Colour_Converter::Run run = converter().Convert_All_Colours(
        stoppable_hooks(Control_barra),
        [this](const Colour_Move& m) { Show_Picked_Colour(m.colour.r, m.colour.g, m.colour.b); });
    // Turns a full palette into the common stop signal, so that finish_automatic_conversion leaves
    // out the clean-up.
    if (run.palette_full) Abort_Flag = true;
    Save_Undo_Step();
    clear_bar();
}

// --- Automatic conversion --------------------------------------------------------------------

void Importa_paso_2::Auto_Convert() {
    // Works in two reductions. The first maps the picture to the whole card and counts how often
    // each entry is used; the card is then cut down to the most used entries and the picture is
    // reduced again to those. Only after that are the colours turned into stitches.
    Control_barra->Caption(text(T::Finding_Card_Colours));
    Control_barra->Max(Picture_Width);
    // Tested before the picture is touched, so an empty card leaves it unchanged.
    if (Card_Count() == 0) {
        message(T::Card_Empty, T::Card_Empty_Title);
        Abort_Flag = true;
        return;
    }
    Use_Table uses{};
    const bool whole =
        Reduce_To_Card(Remaining_Picture, Card_Table(), &uses, stoppable_hooks(Control_barra));
    show_on_view(Remaining_Picture);
    IVW->redraw();
    Control_barra->Caption(text(T::Counting_Colours));
    Control_barra->Max(Picture_Width);
    // The card is still complete at this point, so leaving here needs no reload.
    if (!whole || Abort_Flag) return;

    const std::vector<int> by_use = Used_Entries_By_Use(uses);
    // The listing's progress: after every tenth entry, how many colours are listed so far.
    int listed = 0;
    for (int e = 0; e < static_cast<int>(uses.size()); ++e) {
        if (uses[static_cast<std::size_t>(e)] != 0) ++listed;
        if (e % 10 != 0) continue;
        Control_barra->Value(e);
        // With entries 2, 7 and 13 used, the caption counts 0 at entry 0, 2 at entry 10 and 3 at
        // entry 20.
        Control_barra->Caption(text(T::Card_Frame) + QString::number(listed));
    }
    const std::vector<int> kept = Keep_Most_Used(by_use, Entrada1->Value());
    // Replaces the window's own card, because the second reduction and the converter both read it
    // from there. It stays shortened until List2_Click loads the chosen card again at the end, so
    // a return added in between would leave the user with a partial card.
    Card_Table() = Kept_Colours(Card_Table(), kept);

    Control_barra->Caption(text(T::Reducing));
    // No use counts are needed this time, as the choice of colours is already made.
    Reduce_To_Card(Remaining_Picture, Card_Table(), nullptr, stoppable_hooks(Control_barra));
    show_on_view(Remaining_Picture);
    IVW->redraw();
    // The palette is emptied first, so the conversion fills it from the start with the kept
    // colours. Both callers have by then restarted the picture or given the stitches back.
    Paletero->Borra_todos();
    Paletero->Refresh();
    Convert_All_Colours();
    // The whole card again.
    List2_Click();
}

// The full automatic run: back to the accepted picture, both level thresholds, then the
// conversion.
void Importa_paso_2::Paso_Automatico_Click() {
    Abort_Flag = false;
    Command7_Click();
    Lock_UI();
    // The thresholds read their levels from these two fields, so the fixed levels are written
    // there and replace what the user had entered. Their markers belong at 15 and at 256 - 5 =
    // 251.
    Entrada4->Value(15);
    Entrada5->Value(5);
    Command1_Click();
    Command4_Click();
    finish_automatic_conversion();
}

// Starts from the picture as it stands: existing stitches are given back to it first, and neither
// the restart nor the thresholds are run, so earlier retouching is kept.
void Importa_paso_2::Command13_Click() {
    Abort_Flag = false;
    Command18_Click();
    Lock_UI();
    finish_automatic_conversion();
}

// --- Levels and clean-up ---------------------------------------------------------------------

void Importa_paso_2::Command1_Click() {
    const int level = Dark_Level(Entrada4->Value());
    // Level 0 switches the threshold off; no undo step is spent on it.
    if (level == 0) return;
    Lock_UI();
    adjust_tones(T::Adjusting_Tones,
                 [&](const Work_Hooks& hooks) { Dark_Threshold(Remaining_Picture, level, hooks); });
    // The threshold has changed the greys, so the counts drawn before no longer fit.
    Draw_Level_Histogram();
    Show_Picked_Colour(0, 0, 0);
    clear_bar();
    Unlock_UI();
}

void Importa_paso_2::Command4_Click() {
    // This field counts down from the light end, so 0 means no threshold at all.
    if (Entrada5->Value() == 0) return;
    Lock_UI();
    adjust_tones(T::Adjusting_Tones, [&](const Work_Hooks& hooks) {
        Light_Threshold(Remaining_Picture, Light_Level(Entrada5->Value()), hooks);
    });
    Draw_Level_Histogram();
    Show_Picked_Colour(255, 255, 255);
    clear_bar();
    Unlock_UI();
}

void Importa_paso_2::Command20_Click() {
    Lock_UI();
    Control_barra->Caption(text(T::Filtering));
    // The filter takes no progress hooks, so the bar is simply shown full while it works.
    Control_barra->Max(10);
    Control_barra->Value(10);
    Level_Filter(Remaining_Picture, Filter_Level(Entrada2->Value()));
    Save_Undo_Step();
    Redisplay();
    clear_bar();
    Draw_Level_Histogram();
    Unlock_UI();
}

void Importa_paso_2::Draw_Level_Histogram() {
    if (Remaining_Picture.empty()) return;
    const Level_Counts counts = Grey_Histogram(Remaining_Picture);
    // The scale comes from the same counts that are drawn, so the two always belong together.
    Pict->draw(counts, Histogram_Scale(counts));
}

void Importa_paso_2::Place_Level_Markers() {
    // The dark marker sits at its value and the light one is measured back from 256: entries of 15
    // and 5 give 15 and 251, while a light entry of 0 gives 256.
    Pict->place_markers(Entrada4->Value(), 256 - Entrada5->Value());
}

// Also run as the last step of an automatic conversion. It goes to the stitch page first and
// reports on CBarra, while most tools use Control_barra.
void Importa_paso_2::Command14_Click() {
    TTab->setCurrentIndex(1);
    Lock_UI();
    CBarra->Caption(text(T::Cleaning));
    CBarra->Max(Picture_Width);
    const QString prefix = text(T::Cleaned) + u' ';
    Remove_Isolated_Stitches(Stitch_Picture, *Paletero, [&](int column, int changes) {
        CBarra->Value(column);
        // The prefix already ends in a space and another is added, so 12 changes appear as the
        // text, two spaces and 12.
        CBarra->Caption(prefix + u' ' + QString::number(changes));
    });
    CBarra->Value(0);
    CBarra->Caption(QString());
    // The clean-up is given the palette as well as the stitches, so the palette is drawn again
    // too.
    Paletero->Refresh();
    Redisplay();
    Save_Undo_Step();
    Unlock_UI();
    Redisplay();
}

// --- The selection ---------------------------------------------------------------------------

void Importa_paso_2::IVW_Press(double column, double row_from_bottom) {
    // The busy test sits here and not in select_at, which Magic_Click calls directly.
    if (busy()) return;
    select_at(column, row_from_bottom);
}

void Importa_paso_2::select_at(double column, double row_from_bottom) {
    if (!loaded_) return;
    // Rounds down instead of cutting off the fraction: a press at -0.5 becomes -1 and is refused
    // below, whereas a plain cast would make it 0 and pick the first column.
    const int x = static_cast<int>(std::floor(column));
    const int y = static_cast<int>(std::floor(row_from_bottom));
    if (!Remaining_Picture.contains(x, y)) return;
    Picked_X = x;
    Picked_Y = y;
    // The press is kept with its fractions, so that Magic_Click can repeat it exactly.
    pressed_ = true;
    press_column_ = column;
    press_row_ = row_from_bottom;
    Label4->setText(QString::number(x) + u',' + QString::number(y));
    // Taken from the remaining picture on either page. On the stitch page the box later shows the
    // stitch's colour instead, but Picked_RGB keeps this one.
    Picked_RGB = colour_at(Remaining_Picture, x, y);
    Show_Picked_Colour(Picked_RGB.r, Picked_RGB.g, Picked_RGB.b);
    platform::event_loop::set_busy(true);
    if (TTab->currentIndex() == 0) {
        // The marker takes the complement of the picked colour, so that it stands out: (200, 30,
        // 0) gives (55, 225, 255).
        IVW->set_marker_colour(QColor(255 - Picked_RGB.r, 255 - Picked_RGB.g, 255 - Picked_RGB.b));
        // Turns a percentage into a tolerance of 0 to 255: 20 gives 51 and 100 gives 255, and
        // anything beyond is held at the ends.
        const int tolerance = static_cast<int>(
            std::clamp<std::int64_t>(platform::round_half_even(Magic->Value() * 2.55), 0, 255));
        Selection_Mask =
            platform::imaging::magic_wand(to_kit_picture(Remaining_Picture), x, y, tolerance);
        if (Selection_Mask.exists()) IVW->show_selection(Selection_Mask);
    } else {
        // On the stitch page a press selects the palette slot of that stitch and leaves the
        // current mask as it was.
        const Rgb stitch = colour_at(Stitch_Picture, x, y);
        Paletero->Color_Seleccionado(Slot_Of_Colour(*Paletero, stitch));
        Paletero->Refresh();
        Show_Picked_Colour(stitch.r, stitch.g, stitch.b);
    }
    // Called after both branches, since the mask may just have appeared, changed or vanished.
    Update_Selection_Tools();
    platform::event_loop::set_busy(false);
}

// Repeats the last press with the new tolerance. Before the first accepted press there is no
// position to repeat.
void Importa_paso_2::Magic_Click() {
    if (pressed_) select_at(press_column_, press_row_);
}

void Importa_paso_2::Update_Selection_Tools() {
    const bool selected = Selection_Mask.exists();
    Frame1->setEnabled(selected);
    Frame3->setEnabled(selected);
    Command10->setEnabled(selected);
}

// Clears the mask and its outline together. The frames keep their enabled state until
// Update_Selection_Tools next runs, so the tools test the mask themselves as they start.
void Importa_paso_2::drop_selection() {
    Selection_Mask = {};
    IVW->clear_selection();
}

void Importa_paso_2::Command2_Click() {
    change_selection([](platform::imaging::Selection& mask) { platform::imaging::invert(mask); });
}

void Importa_paso_2::Command16_Click() {
    change_selection(
        [](platform::imaging::Selection& mask) { platform::imaging::grow(mask, false); });
}

void Importa_paso_2::Command17_Click() {
    change_selection(
        [](platform::imaging::Selection& mask) { platform::imaging::shrink(mask, false); });
}

// Does not end through finish_tool, because the picked colour stays valid and can paint the next
// selection as well.
void Importa_paso_2::Command6_Click() {
    if (!start_selection_tool(T::Painting, true)) return;
    Paint_Selection(Remaining_Picture, Selection_Mask, Picked_RGB, bar_hooks(Control_barra));
    Redisplay();
    Save_Undo_Step();
    clear_bar();
    Unlock_UI();
}

// Passes over the selection twice, first measuring and then painting, with the bar running over
// the same columns each time.
void Importa_paso_2::Command9_Click() {
    Update_Selection_Tools();
    if (!Selection_Mask.exists() || Picked_RGB.is_white()) return;
    Control_barra->Caption(text(T::Measuring_Mean));
    Lock_UI();
    Control_barra->Min(0);
    Control_barra->Max(Selection_Mask.width() - 1);
    const std::optional<Rgb> mean =
        Selection_Mean(Remaining_Picture, Selection_Mask, bar_hooks(Control_barra));
    if (!mean) {
        // Nothing selected is left to convert: there is no mean to give.
        clear_bar();
        Unlock_UI();
        return;
    }
    Control_barra->Caption(text(T::Applying_Mean));
    Paint_Selection(Remaining_Picture, Selection_Mask, *mean, bar_hooks(Control_barra));
    // The mean becomes the picked colour, ready to be moved or converted next.
    finish_tool(*mean);
}

void Importa_paso_2::Command15_Click() {
    // Discarding uses no colour, so it is allowed even while white is picked.
    if (!start_selection_tool(T::Discarding, false)) return;
    Discard_Selection(Remaining_Picture, Selection_Mask, bar_hooks(Control_barra));
    finish_tool(White);
}

// Settles the card entry and the palette slot before touching either picture, so an empty card or
// a missing slot can still be abandoned without an undo step.
void Importa_paso_2::Command10_Click() {
    Update_Selection_Tools();
    if (!Selection_Mask.exists() || Picked_RGB.is_white()) return;
    Lock_UI();
    Control_barra->Caption(text(T::Converting_Selection));
    const int entry = Match_Card_Colour(Card_Table(), Picked_RGB.r, Picked_RGB.g, Picked_RGB.b);
    if (entry == 0) {
        message(T::Card_Empty, T::Card_Empty_Title);
        Unlock_UI();
        Control_barra->Caption(QString());
        return;
    }
    const int slot = Add_Card_Colour(*Paletero, Card_Table().entry(entry), Card_Name());
    // Slot 0 means the palette gave no place to the colour.
    if (slot == 0) {
        Unlock_UI();
        Control_barra->Caption(QString());
        return;
    }
    Paletero->Color_Seleccionado(slot);
    Paletero->Refresh();
    Control_barra->Min(0);
    Control_barra->Max(Selection_Mask.width() - 1);
    // The stitches get the colour stored in the slot, not the picked one, because a press on the
    // stitch page finds the slot again by its colour.
    const int moved = Convert_Selection(Remaining_Picture, Stitch_Picture, Selection_Mask,
                                        Slot_Colour(*Paletero, slot), bar_hooks(Control_barra));
    // Convert_Selection returns how many points it moved, and the slot's stitch count is raised by
    // that number so that it keeps up with the picture.
    Raise_Stitch_Count(*Paletero, slot, moved);
    finish_tool(White);
}

// --- The palette -----------------------------------------------------------------------------

void Importa_paso_2::Paletero_Salto(int Origen, int Destino) {
    // A colour dropped on itself has nothing to merge, and a jump during another tool's work is
    // ignored.
    if (Origen == Destino || busy()) return;
    Lock_UI();
    drop_selection();
    Control_barra->Caption(text(T::Merging));
    Control_barra->Max(Picture_Width);
    // A merge that reports false ends here, with the picked colour unchanged and no undo step.
    if (!Merge_Colours(Stitch_Picture, *Paletero, Origen, Destino, bar_hooks(Control_barra))) {
        Control_barra->Caption(QString());
        Unlock_UI();
        return;
    }
    // Destino is the slot that remains after the merge, so its colour becomes the picked one.
    const Rgb into = Slot_Colour(*Paletero, Destino);
    Picked_RGB = into;
    Show_Picked_Colour(into.r, into.g, into.b);
    Paletero->Refresh();
    Redisplay();
    Save_Undo_Step();
    clear_bar();
    Unlock_UI();
}

void Importa_paso_2::Boton_Menos_Click() {
    const int slot = Paletero->Color_Seleccionado();
    if (slot == 0) return;
    take_from_palette(T::Removing_Colour, White, [&](const Work_Hooks& hooks) {
        return Remove_Colour(Stitch_Picture, *Paletero, slot, hooks);
    });
    // The old slot may be gone, so the selection moves to the one BUSCA_FLASH returns. This has to
    // come before the lock is released and the views are drawn.
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Unlock_UI();
    Redisplay();
}

void Importa_paso_2::Command3_Click() {
    const int slot = Paletero->Color_Seleccionado();
    if (slot == 0) return;
    // The slot's colour is read while the arguments are prepared, before the function that empties
    // the slot runs; read afterwards, it might no longer be there.
    take_from_palette(T::Giving_Back, Slot_Colour(*Paletero, slot), [&](const Work_Hooks& hooks) {
        return Give_Colour_Back(Remaining_Picture, Stitch_Picture, *Paletero, slot, hooks);
    });
    Paletero->Color_Seleccionado(Paletero->BUSCA_FLASH());
    Unlock_UI();
    Redisplay();
}

void Importa_paso_2::Command18_Click() {
    // A palette without colours has no stitches to give back. Command13_Click relies on this quiet
    // return when nothing has been converted yet.
    if (Paletero->Numero_Colores() == 0) return;
    take_from_palette(T::Giving_All_Back, White, [&](const Work_Hooks& hooks) {
        return Give_All_Back(Remaining_Picture, Stitch_Picture, *Paletero, hooks);
    });
    Unlock_UI();
    Redisplay();
}

// --- Undo and accept -------------------------------------------------------------------------

void Importa_paso_2::Undea_Click() {
    if (!loaded_ || busy()) return;
    Control_barra->Caption(text(T::Undoing));
    // Both pictures and the palette are restored together, since the stitches are tied to the
    // palette slots by colour. No new step is saved for the undo itself.
    ring_->Restore_Undo_Step(Remaining_Picture, Stitch_Picture, *Paletero);
    Redisplay();
    Control_barra->Caption(QString());
    // The histogram shows the remaining picture, which has just changed; it is redrawn when its
    // page is in front.
    if (MiniTab->currentIndex() == 2) {
        Draw_Level_Histogram();
        Place_Level_Markers();
    }
}

// Turns the stitches into palette slots, writes the design, starts the designer on it and closes
// the window. Every failure up to the writing leaves the window open with the work intact.
void Importa_paso_2::B_Aceptar_Click() {
    if (!loaded_ || busy()) return;
    Close_Histogram_Window();
    CBarra->Min(-1);
    CBarra->Max(Picture_Width - 1);
    CBarra->Caption(text(T::Reading_Stitches));
    const Slot_Grid grid =
        Build_Slot_Grid(Stitch_Picture, *Paletero, [this](int x) { CBarra->Value(x); });
    CBarra->Caption(text(T::Writing_Design));
    const QString path = Handover_Path(Random_Handover_Number());
    // The header colours are set before the writing, because the header goes into the file.
    Current_Header.Fine_Colour = Handover_Fine_Colour;
    Current_Header.Thick_Colour = Handover_Thick_Colour;
    Control_barra->Max(Picture_Width);
    const int error = Write_Imported_Design(path, grid, Current_Header, *Paletero,
                                            [this](int x) { Control_barra->Value(x); });
    CBarra->Caption(QString());
    CBarra->Value(0);
    Control_barra->Value(0);
    if (error != 0) {
        // The designer is not started on a file that is not there; the work stays open.
        message(T::Design_Not_Written);
        return;
    }
    Back_To_Step1 = false;
    // The design is already written by now, so a designer that fails to start is only reported,
    // with the path of the file, and the window closes all the same.
    if (!platform::program::start(Designer_Program, path))
        platform::message_box(text(T::Designer_Not_Started) + u' ' + path, QString(),
                              platform::Icon::Exclamation, platform::Buttons::Ok, 1, this);
    close();
}

} // namespace zaduduzi
