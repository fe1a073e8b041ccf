// Step 1's picture, size and accept commands: opening and pasting a picture with its preview,
// the fabric list and the size in stitches, the automatic enhancement and the reset, the
// histogram button, and the accept that rebuilds the picture at design size for step 2.

#include "common/entrada.h"
#include "common/fabric_list.h"
#include "importing/accepted_header.h"
#include "importing/histogram_window.h"
#include "importing/import_state.h"
#include "importing/picture_sizes.h"
#include "importing/step1_texts.h"
#include "importing/step1_window.h"
#include "importing/wizard_moves.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/picture_view.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace zaduduzi {

namespace imaging = platform::imaging;

namespace {

const QString Section = QStringLiteral("Configuracion");
const QString Last_Picture_Key = QStringLiteral("Importado");

// The picture types the open dialog offers after its first entry, which lists them all.
const QString Picture_Filters = QStringLiteral(
    "|*.bmp;*.dib;*.emf;*.gif;*.png;*.ico;*.jpg;*.jpe;*.jpeg;*.tif;*.tiff;*.cpt;*.wmf;*.ani;*.cur;"
    "*.jp2;*.jpc;*.j2k;*.tga;*.pcx;*.ras|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|GIF Images "
    "(*.gif)|*.gif|PNG Images (*.png)|*.png|JPEG Images (*.jpg;*jpe;*.jpeg)|*.jpg;*.jpe;*.jpeg|"
    "JPEG 2000 Images (*.jp2;*.jpc;*.j2k)|*.jp2;*.jpc;*.j2k|TGA Images (*.tga)|*.tga|PCX Images "
    "(*.pcx)|*.pcx|RAS Images (*.ras)|*.ras|TIFF Images(*.tif,*.tiff,*.cpt)|*.tif;*.tiff;*.cpt|"
    "Metafiles (*.wmf;*emf)|*.wmf;*emf|Icons (*.ico)|*.ico|Cursors (*.ani;*.cur)|*.ani;*.cur|"
    "All Files (*.*)|*.*|");

// Lets the view repaint between the accept's long steps; the user's clicks and keys wait.
void let_view_repaint() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Nothing of the current picture changes until the chosen file has been read, so cancelling the
// dialog or failing to load leaves the earlier picture in place. After that the full size is
// recorded, the picture is reduced for the preview and Start_Picture() does the part shared with
// pasting.
void Importa_paso_1::Open_Picture() {
    platform::File_Request request;
    request.title = Idioma.Lee(texts::Open_Dialog_Title);
    request.filter = Idioma.Lee(texts::All_Pictures_Filter) + Picture_Filters;
    // Filters count from 1, so the dialog starts on the entry that takes all the picture types.
    request.filter_index = 1;
    request.must_exist = true;
    const QString last =
        platform::settings::get(platform::settings::Application, Section, Last_Picture_Key);
    // With no earlier picture the dialog starts in the program's folder, otherwise at the last
    // file opened.
    if (last.trimmed().isEmpty()) {
        request.initial_folder = Program_Folder;
    } else {
        request.initial_folder = platform::files::folder_of(last);
        request.initial_name = platform::files::name_of(last);
    }
    const std::optional<QString> chosen = platform::dialogs().open_file(request, this);
    if (!chosen) return;

    const QString path = *chosen;
    Show_Busy(texts::Opening_Title, texts::Opening_Line);
    std::optional<imaging::Picture> loaded = imaging::load(path);
    if (!loaded) {
        Tell(texts::Cannot_Open);
        Hide_Busy();
        return;
    }
    // Only a picture that could be read replaces the one the accept would rebuild.
    Source_Path = path;
    Current_Header.Design_Title = platform::files::name_of(path).left(80);
    Busy_Pointer(true);
    // Redrawing is held back until picture, zoom and centre are all set, so the steps between do
    // not show.
    IVW->set_redraw(false);
    Step1_Picture = std::move(*loaded);
    // Taken before the reduction below: the stitch size, the caption and the accept work from the
    // full size. The cast keeps the division from being done in integers, where 600 / 800 would
    // give 0 instead of 0.75.
    Source_Width = Step1_Picture.width();
    Source_Height = Step1_Picture.height();
    Source_Ratio = static_cast<double>(Source_Height) / Source_Width;

    const Preview_Size preview = preview_size(Source_Width, Source_Height);
    Preview_Width = preview.width;
    Preview_Height = preview.height;
    // From here on Step1_Picture may be just the preview; Accept() reads the full picture again
    // from Source_Path.
    if (preview.reduced)
        Step1_Picture = imaging::resize(Step1_Picture, Preview_Width, Preview_Height);

    setWindowTitle(opened_caption(
        path, Source_Width, Source_Height,
        {Idioma.Lee(texts::Long_Name_Before_Size), Idioma.Lee(texts::Long_Name_After_Size)},
        {Idioma.Lee(texts::Short_Name_Before_Size), Idioma.Lee(texts::Short_Name_After_Size)}));

    IVW->set_zoom(1.0);
    IVW->Show(Step1_Picture);
    IVW->set_centre(Preview_Width / 2, Preview_Height / 2);
    IVW->set_redraw(true);
    IVW->redraw();

    // The path is remembered only once the working copy has been saved.
    if (!Start_Picture(texts::Cannot_Save_Working_Copy)) return;
    platform::settings::save(platform::settings::Application, Section, Last_Picture_Key, path);
}

void Importa_paso_1::Paste_Picture() {
    if (!imaging::clipboard_has_picture()) {
        Tell(texts::No_Picture_To_Paste);
        // The clipboard holds no picture, so the paste button is switched off as well.
        Command7->setEnabled(false);
        return;
    }
    Busy_Pointer(true);
    Show_Busy(texts::Pasting_Title, texts::Pasting_Line);
    std::optional<imaging::Picture> pasted = imaging::paste_from_clipboard();
    if (!pasted) {
        // A picture past the size limits is no picture to paste.
        Hide_Busy();
        Busy_Pointer(false);
        Tell(texts::No_Picture_To_Paste);
        return;
    }
    Step1_Picture = std::move(*pasted);
    const int w = Step1_Picture.width();
    const int h = Step1_Picture.height();
    Source_Width = w;
    Source_Height = h;

    IVW->set_redraw(false);
    IVW->Show(Step1_Picture);
    IVW->fit_whole();

    // A pasted picture has no file of its own, so it is saved at full size, before the reduction
    // below, and that file becomes the Source_Path which Accept() reloads.
    const QString pasted_path = work_path(Pasted_Picture_File);
    if (!imaging::save_bmp(Step1_Picture, pasted_path)) {
        Tell(texts::Cannot_Save_Pasted);
        Hide_Busy();
        IVW->set_redraw(true);
        Busy_Pointer(false);
        return;
    }
    Source_Path = pasted_path;
    Source_Ratio = static_cast<double>(h) / w;

    const Preview_Size preview = pasted_preview_size(w, h);
    Preview_Width = preview.width;
    Preview_Height = preview.height;
    if (preview.reduced) {
        Step1_Picture = imaging::resize(Step1_Picture, Preview_Width, Preview_Height);
        IVW->Show(Step1_Picture);
    }
    IVW->set_zoom(1.0);
    IVW->set_centre(Preview_Width / 2, Preview_Height / 2);
    IVW->set_redraw(true);
    IVW->redraw();

    setWindowTitle(pasted_caption(
        w, h, {Idioma.Lee(texts::Pasted_Before_Size), Idioma.Lee(texts::Pasted_After_Size)}));
    Start_Picture(texts::Cannot_Save_Pasted_Copy);
}

// The last part of opening and pasting. It expects the source size, the ratio and the preview to
// be set already. The working copy it saves is the preview before any adjustment, from which
// Auto_Enhance() and Reset_Adjustments() start again.
bool Importa_paso_1::Start_Picture(int cannot_save_text) {
    if (!imaging::save_bmp(Step1_Picture, work_path(Working_Copy_File))) {
        Tell(cannot_save_text);
        Hide_Busy();
        Busy_Pointer(false);
        return false;
    }
    Hide_Busy();
    texto->clear();

    // Worked out from the source's size, not the preview's. Only the width is taken over; with the
    // proportion box ticked, Update_Stitch_Size() derives the height. A picture of 1200 by 900
    // starts at 1000 wide, and its ratio of 0.75 gives 750.
    const Stitch_Size start = default_stitch_size(Source_Width, Source_Height);
    Entra_Ancho->Value(start.width);
    Proporcion->setChecked(true);
    Update_Stitch_Size();
    Refresh_Histogram();
    // A new picture starts with mask 0, the whole picture, so a mask chosen for the one before is
    // not carried over.
    Mascaras[0]->setChecked(true);
    Preview_Mask(0);
    Chosen_Mask = 0;
    Enable_Step1_Controls();
    Busy_Pointer(false);
    Reapply_Adjustments();
    if (start.reduced) Tell(texts::Size_Reduced);
    return true;
}

// A new picture is shown as the accept will build it: through the enhancement or the sliders
// that are still chosen.
void Importa_paso_1::Reapply_Adjustments() {
    // State 1 means the automatic enhancement and 2 the sliders; with 0 the picture stays as it
    // was loaded.
    if (Adjustment_State == 1)
        Auto_Enhance();
    else if (Adjustment_State == 2)
        Apply_Adjustments();
}

void Importa_paso_1::Fill_Fabric_List() {
    // The value returned by Fill() is used as a position counted from 1, with 0 for none, in which
    // case the first row stays selected. An empty list returns before Lee, so the fabric held in
    // Tejidos is not changed.
    const int found = List1->Fill();
    if (List1->count() == 0) return;
    List1->Select(0);
    if (found > 0) List1->Select(found - 1);
    Tejidos.Lee(List1->Fabric_Index() + 1);
}

// With the box ticked the height follows the width and its field is locked. Without it the field
// opens and takes the source's own height held between 10 and 1000, replacing what it contained;
// 1500 becomes 1000. The centimetre labels come last because they are calculated from both final
// stitch counts.
void Importa_paso_1::Update_Stitch_Size() {
    if (Proporcion->isChecked()) {
        Entra_Alto->Value(proportional_height(Entra_Ancho->Value(), Source_Ratio));
        Entra_Alto->Enabled(false);
    } else {
        Entra_Alto->Enabled(true);
        Entra_Alto->Value(held_stitches(Source_Height));
    }
    CM_ancho->setText(Tejidos.Calcula(Entra_Ancho->Value()));
    CM_alto->setText(Tejidos.Calcula(Entra_Alto->Value()));
}

void Importa_paso_1::Auto_Enhance() {
    IVW->set_redraw(false);
    Show_Busy(texts::Enhancing_Title, texts::Enhancing_Line);
    Busy_Pointer(true);
    // Starting from the working copy means that pressing the button twice does not enhance twice,
    // and that slider changes are dropped first.
    if (!imaging::load(work_path(Working_Copy_File), Step1_Picture)) {
        Tell(texts::Cannot_Enhance);
        Hide_Busy();
        IVW->set_redraw(true);
        Busy_Pointer(false);
        return;
    }
    imaging::auto_enhance(Step1_Picture);
    IVW->Show(Step1_Picture);
    IVW->set_redraw(true);
    IVW->redraw();
    Refresh_Histogram();
    Hide_Busy();
    // Set only after success; Accept() reads it to repeat the enhancement on the picture at design
    // size.
    Adjustment_State = 1;
    Busy_Pointer(false);
}

void Importa_paso_1::Reset_Adjustments() {
    IVW->set_redraw(false);
    Show_Busy(texts::Resetting_Title, texts::Resetting_Line);
    Busy_Pointer(true);
    // Each slider that moves runs its own change handling.
    Brillo->setValue(0);
    // Contrast counts in tenths, so its neutral value is 10, a factor of 1.0, while the other
    // sliders rest at 0.
    Contraste->setValue(10);
    Saturacion->setValue(0);
    Posicional->setValue(0);
    HScroll1->setValue(0);
    HScroll2->setValue(0);
    HScroll3->setValue(0);
    // Set again because the sliders' change handling may have let the view redraw and closed the
    // busy message.
    IVW->set_redraw(false);
    Show_Busy(texts::Resetting_Title, texts::Resetting_Line);
    if (!imaging::load(work_path(Working_Copy_File), Step1_Picture)) {
        Tell(texts::Cannot_Reset);
        Hide_Busy();
        IVW->set_redraw(true);
        Busy_Pointer(false);
        return;
    }
    IVW->Show(Step1_Picture);
    IVW->set_redraw(true);
    IVW->redraw();
    Refresh_Histogram();
    Hide_Busy();
    // Set after the sliders have moved, so it replaces whatever state their handling left.
    Adjustment_State = 0;
    Busy_Pointer(false);
}

void Importa_paso_1::Open_Histogram() {
    if (!Open_Histogram_Window()) return;
    Refresh_Histogram();
}

// Repeats on the source picture what the user saw on the preview: reload, resize to the stitch
// counts, adjust, mask, save for step 2 and fill the header. The order matters, because the mask
// is stretched to the design size and the adjustments are meant to come before it.
void Importa_paso_1::Accept() {
    // let_view_repaint() runs the event loop in the middle of this method, so the flag stops a
    // second accept from starting inside the first. Each return after it is set has to call
    // done(), or later accepts would do nothing.
    if (accepting_) return;
    // A size still being typed is committed as the accept takes the focus.
    if (QWidget* button = qobject_cast<QWidget*>(sender())) button->setFocus();
    accepting_ = true;
    const auto done = [this] { accepting_ = false; };

    Busy_Pointer(true);
    Show_Busy(texts::Accepting_Title, texts::Accepting_Line);
    B_Aceptar->setEnabled(false);
    Command12->setEnabled(false);
    B_Aceptar->repaint();
    Command12->repaint();
    IVW->set_redraw(false);

    imaging::Picture picture;
    if (!imaging::load(Source_Path, picture)) {
        Tell(texts::Cannot_Reload_Picture);
        Hide_Busy();
        IVW->set_redraw(true);
        Busy_Pointer(false);
        done();
        return;
    }
    Step1_Picture = std::move(picture);
    IVW->Show(Step1_Picture);
    IVW->fit_reduce_only();
    IVW->set_redraw(true);
    IVW->redraw();
    let_view_repaint();

    const int width = Entra_Ancho->Value();
    const int height = Entra_Alto->Value();
    // When the design has the source's own size the resampling is skipped and the pixels stay as
    // loaded.
    if (width != Source_Width || height != Source_Height) {
        imaging::Picture resized = imaging::resize(Step1_Picture, width, height);
        // An empty result leaves the picture at its loaded size.
        if (!resized.empty()) Step1_Picture = std::move(resized);
        IVW->Show(Step1_Picture);
        IVW->fit_reduce_only();
        IVW->redraw();
        let_view_repaint();
    }
    if (Adjustment_State == 1) {
        imaging::auto_enhance(Step1_Picture);
        IVW->Show(Step1_Picture);
        IVW->redraw();
    } else if (Adjustment_State == 2) {
        // The chain is run directly on this picture with the sliders' present values, since it now
        // has the design's size and not the preview's.
        Apply_Adjustment_Chain(Step1_Picture, Slider_Values());
        IVW->Show(Step1_Picture);
        IVW->redraw();
    }
    // Needs the resized picture, because the mask is stretched to the same two stitch counts. Mask
    // 0 returns at once and changes nothing.
    Apply_Mask(Chosen_Mask);

    if (!imaging::save_bmp(Step1_Picture, work_path(Accepted_Picture_File))) {
        Tell(texts::Cannot_Save_Accepted);
        Hide_Busy();
        Busy_Pointer(false);
        done();
        return;
    }
    Hide_Busy();
    Busy_Pointer(false);
    // The size comes from the picture itself and not from the entry fields, so the header agrees
    // with the bitmap just saved.
    Fill_Accepted_Header(Current_Header, Tejidos, Step1_Picture.width(), Step1_Picture.height(),
                         QDate::currentDate());
    done();

    // Step 2 is opened only while the wizard is still at step 1, and after the picture and header
    // are ready for it; this window closes last.
    if (Wizard_State == Wizard_Step1) Open_Step2();
    Restart_Designer = false;
    Disable_Step1_Controls();
    close();
}

} // namespace zaduduzi
