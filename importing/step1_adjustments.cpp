// Step 1's correction sliders: their captions while dragged, settled and reset, and the preview
// run that lays every chosen correction on the working copy afresh.

#include "importing/import_state.h"
#include "importing/step1_texts.h"
#include "importing/step1_window.h"
#include "platform/picture_view.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QToolButton>
#include <cstdlib>

namespace zaduduzi {

namespace imaging = platform::imaging;

namespace {

// What each slider's frame caption says, and the number it shows for a value.
struct Slider_Texts {
    // The first three fields are numbers of language texts, looked up when the caption is written.
    int dragged;
    int settled;
    int reset;
    // Turns the slider's raw value into the number the user reads; the value used for the
    // correction is not affected.
    int (*shown)(int value);
};

int as_is(int value) {
    return value;
}
// The slider rests at 10, so 15 reads as 5, 10 as 0 and 4 as -6.
int from_neutral_ten(int value) {
    return value - 10;
}
// Shows the distance from 0 without its side: -7 and 7 both read as 7.
int size_of(int value) {
    return std::abs(value);
}

} // namespace

// Takes the settled positions raw, so a contrast at rest is 10 here and not 0. During a drag, the
// held slider still gives its value from before.
Adjustments Importa_paso_1::Slider_Values() const {
    Adjustments v;
    v.Brillo = Brillo->value();
    v.Contraste = Contraste->value();
    v.Saturacion = Saturacion->value();
    v.Posicional = Posicional->value();
    v.Rojo = HScroll1->value();
    v.Verde = HScroll2->value();
    v.Azul = HScroll3->value();
    return v;
}

void Importa_paso_1::connect_adjustments() {
    for (QScrollBar* bar :
         {Brillo, Contraste, Saturacion, Posicional, HScroll1, HScroll2, HScroll3}) {
        // Raised while the user drags the thumb: only the caption follows.
        connect(bar, &QScrollBar::sliderMoved, this,
                [this, bar](int value) { Slider_Scrolled(bar, value); });
        // Raised when the value itself changes, on release or from code such as the reset: this
        // one also redoes the picture.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { Slider_Changed(bar); });
    }
    const std::pair<QToolButton*, QScrollBar*> resets[] = {
        {Command1, Brillo},   {Command2, Contraste}, {Command5, Saturacion}, {Command3, Posicional},
        {Command8, HScroll1}, {Command9, HScroll2},  {Command10, HScroll3}};
    // The button and slider pairs are local to this call, so the lambda keeps its own copy of the
    // pointer.
    for (const auto& [button, bar] : resets)
        connect(button, &QToolButton::clicked, this, [this, bar = bar] { Slider_Reset(bar); });
}

namespace {

// A null result marks the red, green and blue sliders, which share one caption; callers choose the
// way to write it by that. The tables are static, so the pointer stays valid after the call.
const Slider_Texts* texts_of(const Importa_paso_1& w, const QScrollBar* bar) {
    static const Slider_Texts brightness{texts::Brightness_Dragged, texts::Brightness_Settled,
                                         texts::Brightness_Reset, as_is};
    static const Slider_Texts contrast{texts::Contrast_Dragged, texts::Contrast_Settled,
                                       texts::Contrast_Reset, from_neutral_ten};
    static const Slider_Texts saturation{texts::Saturation_Caption, texts::Saturation_Caption,
                                         texts::Saturation_Reset, as_is};
    static const Slider_Texts tones{texts::Tones_Caption, texts::Tones_Caption, texts::Tones_Reset,
                                    size_of};
    if (bar == w.Brillo) return &brightness;
    if (bar == w.Contraste) return &contrast;
    if (bar == w.Saturacion) return &saturation;
    if (bar == w.Posicional) return &tones;
    return nullptr; // a channel
}

QGroupBox* frame_of(const Importa_paso_1& w, const QScrollBar* bar) {
    if (bar == w.Brillo) return w.Frame4;
    if (bar == w.Contraste) return w.Frame6;
    if (bar == w.Saturacion) return w.Frame5;
    if (bar == w.Posicional) return w.Frame7;
    return w.Frame8;
}

} // namespace

// `value` is the raw slider value; the conversion to the shown number happens here, so callers
// must not convert it first.
void Importa_paso_1::Write_Frame_Caption(QScrollBar* bar, int text, int value) {
    const Slider_Texts* t = texts_of(*this, bar);
    frame_of(*this, bar)->setTitle(caption_with(Idioma.Lee(text), t ? t->shown(value) : value));
}

// The moving slider's number comes from the caller because its own value may lag behind the drag;
// the other two come from their settled values. Dragging green to -30 with red at 12 gives 12, -30
// and 0.
void Importa_paso_1::Write_Channel_Caption(QScrollBar* moving, int value) {
    Adjustments v = Slider_Values();
    if (moving == HScroll1) v.Rojo = value;
    if (moving == HScroll2) v.Verde = value;
    if (moving == HScroll3) v.Azul = value;
    Frame8->setTitle(channel_caption(Idioma.Lee(texts::Channels), v));
}

void Importa_paso_1::Slider_Scrolled(QScrollBar* bar, int value) {
    if (const Slider_Texts* t = texts_of(*this, bar))
        Write_Frame_Caption(bar, t->dragged, value);
    else
        Write_Channel_Caption(bar, value);
}

// The caption is written before the picture work, so it shows the new value even when the working
// copy cannot be loaded.
void Importa_paso_1::Slider_Changed(QScrollBar* bar) {
    if (const Slider_Texts* t = texts_of(*this, bar))
        Write_Frame_Caption(bar, t->settled, bar->value());
    else
        Write_Channel_Caption(bar, bar->value());
    Apply_Adjustments();
}

void Importa_paso_1::Slider_Reset(QScrollBar* bar) {
    const int neutral = bar == Contraste ? 10 : 0;
    // A slider already at rest raises no change: only its caption is written.
    bar->setValue(neutral);
    // Must follow setValue: a real change goes through Slider_Changed, which writes the settled
    // caption that this one replaces. For a channel that caption stays.
    if (const Slider_Texts* t = texts_of(*this, bar)) Write_Frame_Caption(bar, t->reset, neutral);
}

// Starts from the saved working copy each time, so corrections do not pile up: moving the contrast
// after the brightness does not brighten twice. Loading into a local picture first leaves
// Step1_Picture whole when the file cannot be read.
void Importa_paso_1::Apply_Adjustments() {
    // Holds the view still until the new picture is complete; both ways out must turn drawing on
    // again.
    IVW->set_redraw(false);
    Show_Busy(texts::Adjusting_Title, texts::Adjusting_Line);
    imaging::Picture working;
    if (!imaging::load(work_path(Working_Copy_File), working)) {
        Tell(texts::Cannot_Adjust);
        Hide_Busy();
        // The view shows what it showed, and still follows the window.
        IVW->set_redraw(true);
        return;
    }
    Step1_Picture = std::move(working);
    Busy_Pointer(true);
    // When the chain returns false the state stays as it was.
    if (Apply_Adjustment_Chain(Step1_Picture, Slider_Values())) Adjustment_State = 2;
    // Shows the corrected picture without the chosen mask, whose choice is left alone.
    IVW->Show(Step1_Picture);
    IVW->set_redraw(true);
    IVW->redraw();
    // Comes after the picture and the view have been replaced, so the histogram is refreshed from
    // the new state.
    Refresh_Histogram();
    Hide_Busy();
    Busy_Pointer(false);
}

} // namespace zaduduzi
