/*
 * Shows a horizontal bar that fills its track in proportion to a value between two limits, under a
 * centred caption. Assigning Value limits it to the range, has bar_layout compute the positions of
 * the two caps and the stretched centre, and asks the track to repaint. The track paints from the
 * layout and model number held by its Barra, with pictures drawn once and then kept. Positions are
 * held in twips and become pixels only at painting. The public setters announce each change
 * through PropertyChanged, whereas InitProperties and ReadProperties fill the fields without a
 * signal.
 */
#include "barra.h"

#include "common/classic_font.h"
#include "platform/rounding.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace common {

namespace {

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
constexpr int Twips_Per_Pixel = 15;
constexpr int Cap_Pixels = 13;
constexpr int Height_Pixels = 22;
constexpr int Texture_Width = 500;
constexpr double Centre_Inset = 60;

int to_pixels(double twips) {
    return static_cast<int>(std::lround(twips / Twips_Per_Pixel));
}

// A pale pink paper: a warm base with fine grain and a few faint fibres, the same on every run.
QImage paper_texture() {
    QImage image(Texture_Width, Height_Pixels, QImage::Format_RGB32);
    // A xorshift generator: the fixed seed makes the picture repeatable, and it must not be zero,
    // since zero shifts and combines to zero for ever.
    std::uint32_t seed = 0x2545F491u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    for (int y = 0; y < Height_Pixels; ++y) {
        for (int x = 0; x < Texture_Width; ++x) {
            // The grain runs from -4 to 4, so red stays within 248 to 252, green within 222 to 230
            // and blue within 230 to 238; no channel can leave the range 0 to 255.
            const int grain = static_cast<int>(next() % 9) - 4;
            image.setPixel(x, y, qRgb(250 + grain / 2, 226 + grain, 234 + grain));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each random number is drawn in a statement of its own, which fixes their order; changing
    // that order changes the paper. A fibre is 3 to 11 pixels long, rises or falls by at most one,
    // and has an opacity of 70 to 119 out of 255.
    for (int i = 0; i < 60; ++i) {
        const double x = next() % Texture_Width;
        const double y = next() % Height_Pixels;
        const double length = 3 + next() % 9;
        const double slope = (static_cast<int>(next() % 7) - 3) / 3.0;
        p.setPen(QPen(QColor(214, 170, 190, 70 + static_cast<int>(next() % 50)), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + length, y + slope));
    }
    return image;
}

// Not each shape reads each field: Bevel ignores the outline, Outline uses nothing else, and
// groove matters to Bevel alone.
struct Model_Look {
    enum Shape { Pill, Bevel, Outline } shape;
    QColor light, base, dark, outline;
    bool groove;
};

Model_Look look_of(int model) {
    switch (model) {
    case 1: // teal pill
        return {Model_Look::Pill,  QColor(150, 225, 220), QColor(0, 140, 140),
                QColor(0, 85, 90), QColor(0, 80, 85),     false};
    case 2: // khaki bevel with an inner groove
        return {Model_Look::Bevel,
                QColor(238, 232, 175),
                QColor(189, 183, 107),
                QColor(118, 112, 58),
                QColor(),
                true};
    case 3: // khaki pill
        return {Model_Look::Pill,     QColor(240, 234, 180), QColor(195, 186, 112),
                QColor(130, 122, 62), QColor(120, 112, 56),  false};
    case 4: // green pill with a dark outline
        return {Model_Look::Pill,    QColor(170, 235, 160), QColor(60, 170, 60),
                QColor(25, 110, 30), QColor(0, 45, 0),      false};
    case 5: // khaki bevel
        return {Model_Look::Bevel,
                QColor(238, 232, 175),
                QColor(189, 183, 107),
                QColor(118, 112, 58),
                QColor(),
                false};
    case 6: // peach with a dark red outline
        return {Model_Look::Pill,      QColor(255, 230, 205), QColor(255, 195, 150),
                QColor(235, 150, 110), QColor(128, 0, 0),     false};
    case 7: // dark red outline, hollow
        return {Model_Look::Outline, QColor(), QColor(), QColor(), QColor(128, 0, 0), false};
    default: // olive yellow pill
        return {Model_Look::Pill,     QColor(240, 240, 150), QColor(190, 190, 40),
                QColor(125, 125, 15), QColor(110, 110, 10),  false};
    }
}

// Draws a model as one bar three caps long and cuts it into left cap, centre and right cap; the
// rounded ends lie wholly inside the caps, so the centre stretches without seams.
Bar_Model make_model(int model) {
    const Model_Look look = look_of(model);
    QImage strip(3 * Cap_Pixels, Height_Pixels, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset centres a one-pixel pen on whole pixels, which keeps straight edges
    // sharp. On the 39 by 22 strip the body is 38 by 17, so a full pill has a radius of 8.5 and
    // its curve ends at x = 9, well inside the 13-pixel cap.
    const QRectF body(0.5, 2.5, 3 * Cap_Pixels - 1.0, Height_Pixels - 5.0);
    QLinearGradient shade(0, body.top(), 0, body.bottom());
    shade.setColorAt(0, look.light);
    shade.setColorAt(0.45, look.base);
    shade.setColorAt(1, look.dark);
    switch (look.shape) {
    case Model_Look::Pill: {
        const double radius = model == 6 ? 4 : body.height() / 2;
        p.setBrush(shade);
        p.setPen(QPen(look.outline, model == 4 || model == 6 ? 1.4 : 1.0));
        p.drawRoundedRect(body, radius, radius);
        // A translucent white highlight, drawn between the two curves so that it does not stick
        // out over the rounded ends.
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
        p.drawLine(QPointF(body.left() + radius, body.top() + 3),
                   QPointF(body.right() - radius, body.top() + 3));
        break;
    }
    case Model_Look::Bevel: {
        const QRectF bevel(0, 1, 3 * Cap_Pixels, Height_Pixels - 2);
        // The bevel is made of whole-pixel lines, which antialiasing would blur.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(bevel, look.base);
        p.setPen(look.light);
        p.drawLine(0, 1, 3 * Cap_Pixels - 1, 1);
        p.drawLine(0, 2, 3 * Cap_Pixels - 1, 2);
        p.drawLine(0, 1, 0, Height_Pixels - 2);
        p.drawLine(1, 1, 1, Height_Pixels - 3);
        // The dark edges come after the light ones and win where both meet, such as the top right
        // pixel at (38, 1).
        p.setPen(look.dark);
        p.drawLine(0, Height_Pixels - 2, 3 * Cap_Pixels - 1, Height_Pixels - 2);
        p.drawLine(1, Height_Pixels - 3, 3 * Cap_Pixels - 1, Height_Pixels - 3);
        p.drawLine(3 * Cap_Pixels - 1, 1, 3 * Cap_Pixels - 1, Height_Pixels - 2);
        p.drawLine(3 * Cap_Pixels - 2, 2, 3 * Cap_Pixels - 2, Height_Pixels - 2);
        if (look.groove) {
            // A dark row directly above a light one looks like a sunken line. It runs at the same
            // height through all three pieces, so stretching the centre does not break it.
            p.drawLine(4, 10, 3 * Cap_Pixels - 5, 10);
            p.setPen(look.light);
            p.drawLine(4, 11, 3 * Cap_Pixels - 5, 11);
        }
        break;
    }
    case Model_Look::Outline:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.outline, 2));
        // The extra half pixel makes room for the pen of width 2: the path runs from x = 1 to 38,
        // and the stroke covers exactly 0 to 39.
        p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        break;
    }
    // Painting has to be finished before the strip is cut up below.
    p.end();
    return {strip.copy(0, 0, Cap_Pixels, Height_Pixels),
            strip.copy(Cap_Pixels, 0, Cap_Pixels, Height_Pixels),
            strip.copy(2 * Cap_Pixels, 0, Cap_Pixels, Height_Pixels)};
}

const QImage& texture() {
    // Painted at the first call and shared by all bars from then on.
    static const QImage image = paper_texture();
    return image;
}

} // namespace

// Places the bar so that its right end lies at the value's share of the track. With a value of 5
// between 0 and 10 on a track of 3000 twips, the share is 50 percent, the bar ends at 1500 and the
// right cap starts one cap width before that. Equal limits count as 0 percent, which avoids a
// division by zero.
Bar_Layout bar_layout(double value, double min, double max, double track_width) {
    double percent = max == min ? 0 : 100 * (value - min) / (max - min);
    // Very large or infinite limits can make the quotient infinite or not a number; the bar is
    // then laid out as empty.
    if (!std::isfinite(percent)) percent = 0;
    Bar_Layout layout;
    const double right =
        percent != 0 ? percent * track_width / 100 - Bar_Cap_Twips : -Bar_Cap_Twips;
    layout.Der = right;
    // The left cap normally sits at 0. When the bar is shorter than two caps, it slides out past
    // the left edge, so the caps meet and do not overlap. At 0 percent both caps lie left of the
    // track, out of sight.
    layout.Izq = std::min(right - Bar_Cap_Twips, 0.0);
    // The centre starts 60 twips, or 4 pixels, before the left cap ends, so rounding to pixels
    // cannot open a gap between them.
    layout.Cen = layout.Izq + Bar_Cap_Twips - Centre_Inset;
    // A positive width carries the centre underneath the right cap. Otherwise 1 twip is stored,
    // which rounds to 0 pixels, and the track then leaves the centre out.
    layout.Cen_Width = right > 0 ? right : 1;
    return layout;
}

const Bar_Model& bar_model(int model) {
    // All eight models are drawn on the first call, and the references returned stay valid
    // afterwards. Numbers outside the range get the nearest model: 0 gives the first, 9 the
    // eighth.
    static const std::array<Bar_Model, 8> models = [] {
        std::array<Bar_Model, 8> all;
        for (int m = 1; m <= 8; ++m) all[m - 1] = make_model(m);
        return all;
    }();
    return models[std::clamp(model, 1, 8) - 1];
}

// The track: the paper texture from the left edge (a wider bar shows the plain background past
// it) with the bar's pictures placed on it.
class Barra::Track : public QWidget {
public:
    // The bar is also the parent widget and so deletes the track, which keeps the plain pointer
    // valid for the track's lifetime.
    explicit Track(Barra* bar) : QWidget(bar), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Fills the whole width first, because the paper reaches only 500 pixels.
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.drawImage(0, 0, texture());
        const Bar_Layout& layout = bar_->layout_;
        const Bar_Model& model = bar_model(bar_->shown_model_);
        const int centre_width = to_pixels(layout.Cen_Width);
        if (centre_width > 0)
            p.drawImage(QRect(to_pixels(layout.Cen), 0, centre_width, Height_Pixels), model.Cen);
        // The caps are painted after the centre, to cover the ends that reach under them.
        p.drawImage(to_pixels(layout.Izq), 0, model.Izq);
        p.drawImage(to_pixels(layout.Der), 0, model.Der);
    }

private:
    Barra* bar_;
};

// The track is created before the label: later siblings lie on top, so the caption stays in front
// of the bar.
Barra::Barra(QWidget* parent) : QWidget(parent), track_(new Track(this)), label_(new QLabel(this)) {
    setFixedHeight(Height_Pixels);
    setMinimumWidth(Cap_Pixels);
    label_->setAlignment(Qt::AlignCenter);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setFont(ms_sans_serif_bold(8.25));
    resize(sizeHint());
    // Qt holds back the resize event of a widget that is not yet shown, so the track and caption
    // are placed by hand here.
    track_->setGeometry(rect());
    centre_caption();
    Modelo(1);
}

QSize Barra::sizeHint() const {
    return {200, Height_Pixels};
}

double Barra::track_width() const {
    return width() * Twips_Per_Pixel;
}

// The state is kept on the track and not on this widget. Qt also reports the track as disabled
// while the bar or one of its parents is disabled.
bool Barra::Enabled() const {
    return track_->isEnabled();
}

void Barra::Enabled(bool enabled) {
    track_->setEnabled(enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

QString Barra::Caption() const {
    return label_->text();
}

void Barra::Caption(const QString& caption) {
    label_->setText(caption);
    Q_EMIT PropertyChanged(QStringLiteral("Caption"));
}

// A lower limit above the upper one swaps them: with 0 to 10, Min(15) gives the range 10 to 15.
void Barra::Min(double value) {
    min_ = value;
    if (value > max_) {
        min_ = max_;
        max_ = value;
    }
    Q_EMIT PropertyChanged(QStringLiteral("Min"));
}

// Swaps in the same way: with 0 to 10, Max(-5) gives -5 to 0. The value is then brought into the
// new range, so a value of 7 becomes 0.
void Barra::Max(double value) {
    max_ = value;
    if (min_ > value) {
        max_ = min_;
        min_ = value;
    }
    if (value_ > max_) value_ = max_;
    if (value_ < min_) value_ = min_;
    Q_EMIT PropertyChanged(QStringLiteral("Max"));
}

void Barra::Value(double value) {
    // Not-a-number fails both comparisons below and would slip past the limits, so it is replaced
    // by the minimum first.
    value_ = std::isnan(value) ? min_ : value;
    if (value_ > max_) value_ = max_;
    if (value_ < min_) value_ = min_;
    redraw_bar();
    Q_EMIT PropertyChanged(QStringLiteral("Value"));
}

void Barra::Modelo(double value) {
    // Fractions are cut down, so 3.9 selects model 3. Not-a-number and values out of range are
    // dealt with before the conversion to int, which is undefined for them.
    double model = std::isnan(value) ? 1 : std::floor(value);
    if (model < 1) model = 1;
    if (model > 8) model = 8;
    modelo_ = model;
    shown_model_ = static_cast<int>(model);
    track_->update();
    Q_EMIT PropertyChanged(QStringLiteral("Modelo"));
}

bool Barra::FontBold() const {
    return label_->font().bold();
}

void Barra::FontBold(bool bold) {
    QFont font = label_->font();
    font.setBold(bold);
    label_->setFont(font);
    // Bold text can have another height, so the label has to be placed again.
    centre_caption();
    Q_EMIT PropertyChanged(QStringLiteral("FontBold"));
}

float Barra::FontSize() const {
    return static_cast<float>(label_->font().pointSizeF());
}

void Barra::FontSize(float points) {
    // A size of 0 or less has no font; the caption keeps the one it has.
    if (points > 0) {
        QFont font = label_->font();
        font.setPointSizeF(points);
        label_->setFont(font);
    }
    centre_caption();
    Q_EMIT PropertyChanged(QStringLiteral("FontSize"));
}

void Barra::ForeColor(double colour) {
    fore_color_ = colour;
    apply_fore_color();
    Q_EMIT PropertyChanged(QStringLiteral("ForeColor"));
}

void Barra::apply_fore_color() {
    // The lowest byte is red, then green, then blue: 255 is pure red and 16711680 pure blue.
    const auto rgb = static_cast<std::uint32_t>(platform::round_half_even(fore_color_));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    label_->setPalette(palette);
}

void Barra::Refresh() {
    // Paints at once, while update would only queue a paint for the event loop.
    repaint();
}

void Barra::redraw_bar() {
    // Uses the width of this moment; the default 200 pixels count as 3000 twips.
    layout_ = bar_layout(value_, min_, max_, track_width());
    track_->update();
}

void Barra::centre_caption() {
    const int height = label_->sizeHint().height();
    // A text 14 pixels high starts at (22 - 14) / 2 = 4. One higher than the bar gets a negative
    // top and loses about as much above as below.
    label_->setGeometry(0, (Height_Pixels - height) / 2, width(), height);
}

void Barra::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    track_->setGeometry(rect());
    centre_caption();
}

void Barra::InitProperties() {
    min_ = 0;
    max_ = 10;
    value_ = 0;
    modelo_ = 1;
    fore_color_ = 0;
}

void Barra::ReadProperties(const platform::Property_Bag& bag) {
    track_->setEnabled(bag.Read(QStringLiteral("Enabled"), false).toBool());
    label_->setText(bag.Read(QStringLiteral("Caption"), QStringLiteral("Label1")).toString());
    // The numbers are restored as they were saved; the face follows at the next assignment.
    min_ = bag.Read(QStringLiteral("Min"), 0.0).toDouble();
    // The fields are filled directly and not through the setters, so the order of reading cannot
    // swap the limits or clip the value against a limit not yet read.
    max_ = bag.Read(QStringLiteral("Max"), 10.0).toDouble();
    value_ = bag.Read(QStringLiteral("Value"), 0.0).toDouble();
    modelo_ = bag.Read(QStringLiteral("Modelo"), 1.0).toDouble();
    fore_color_ = bag.Read(QStringLiteral("ForeColor"), 0.0).toDouble();
    QFont font = label_->font();
    font.setBold(bag.Read(QStringLiteral("FontBold"), false).toBool());
    const double size = bag.Read(QStringLiteral("FontSize"), 8.0).toDouble();
    // Qt accepts only point sizes above 0, so with any other the label keeps its present size.
    if (size > 0) font.setPointSizeF(size);
    label_->setFont(font);
    centre_caption();
}

// The names have to match those in ReadProperties, or a saved value would not be found again.
void Barra::WriteProperties(platform::Property_Bag& bag) const {
    bag.Write(QStringLiteral("Enabled"), Enabled(), false);
    bag.Write(QStringLiteral("Caption"), Caption(), QStringLiteral("Label"));
    bag.Write(QStringLiteral("Min"), min_, 0.0);
    bag.Write(QStringLiteral("Max"), max_, 10.0);
    bag.Write(QStringLiteral("Value"), value_, 0.0);
    bag.Write(QStringLiteral("Modelo"), modelo_, 1.0);
    bag.Write(QStringLiteral("FontBold"), FontBold(), false);
    bag.Write(QStringLiteral("FontSize"), static_cast<double>(FontSize()), 0.0);
    bag.Write(QStringLiteral("ForeColor"), fore_color_, 0.0);
}

} // namespace common
