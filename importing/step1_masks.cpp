// Step 1's vignette masks: the preview through a mask, which leaves the picture itself alone,
// and the mask laid on the picture at design size by the accept.

#include "common/entrada.h"
#include "importing/histogram_window.h"
#include "importing/import_state.h"
#include "importing/step1_texts.h"
#include "importing/step1_window.h"
#include "importing/vignette_masks.h"
#include "platform/picture_view.h"

#include <QToolButton>
#include <optional>

namespace zaduduzi {

namespace imaging = platform::imaging;

namespace {

// The mask goes through its work file, as a bitmap written and read back, and is stretched to
// the size asked for; nothing when the file cannot be written or read.
std::optional<imaging::Picture> stretched_mask(int mask, int width, int height) {
    const QString path = work_path(Mask_Picture_File);
    const imaging::Picture drawn =
        imaging::Picture::from_image(mask_picture(mask).convertToFormat(QImage::Format_RGB32));
    if (!imaging::save_bmp(drawn, path)) return std::nullopt;
    std::optional<imaging::Picture> read = imaging::load(path);
    if (!read) return std::nullopt;
    imaging::Picture stretched = imaging::resize(*read, width, height);
    if (stretched.empty()) return std::nullopt;
    return stretched;
}

} // namespace

void Importa_paso_1::Preview_Mask(int mask) {
    if (mask < 1 || mask > Mask_Count) {
        IVW->Show(Step1_Picture);
        IVW->redraw();
        return;
    }
    if (Step1_Picture.empty()) return;
    std::optional<imaging::Picture> stretched = stretched_mask(mask, Preview_Width, Preview_Height);
    if (!stretched) {
        Tell(texts::Cannot_Preview_Mask);
        return;
    }
    Busy_Pointer(true);
    imaging::Picture result = Step1_Picture;
    const Mask_Rule rule = soft->isChecked() ? Mask_Rule::Threshold : Mask_Rule::Additive;
    // The mask spreads across the picture as the walk proceeds.
    lay_mask(result, *stretched, rule, [&](int) {
        IVW->Show(result);
        IVW->viewport()->repaint();
    });
    IVW->Show(result);
    IVW->redraw();
    Busy_Pointer(false);
    Feed_Histogram(result);
}

void Importa_paso_1::Apply_Mask(int mask) {
    if (mask < 1 || mask > Mask_Count) return;
    std::optional<imaging::Picture> stretched =
        stretched_mask(mask, Entra_Ancho->Value(), Entra_Alto->Value());
    if (!stretched) {
        Tell(texts::Cannot_Apply_Mask);
        return;
    }
    Busy_Pointer(true);
    const Mask_Rule rule = soft->isChecked() ? Mask_Rule::Threshold : Mask_Rule::Additive;
    // At design size the picture may be large: it is shown once, at the end, rather than copied
    // for the view every twenty columns.
    lay_mask(Step1_Picture, *stretched, rule);
    IVW->Show(Step1_Picture);
    IVW->redraw();
    Busy_Pointer(false);
}

void Importa_paso_1::Soft_Clicked() {
    Preview_Mask(Chosen_Mask);
    Refresh_Histogram();
}

} // namespace zaduduzi
