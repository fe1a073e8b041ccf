#pragma once

#include "platform/components.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace common {

// Where the three visible pictures of a progress bar lie on its track, in twips (15 to a pixel).
struct Bar_Layout {
    double Izq = -390; // left edge of the left cap
    double Cen = -255; // left edge of the centre
    double Cen_Width = 1;
    double Der = -195; // left edge of the right cap

    bool operator==(const Bar_Layout&) const = default;
};

inline constexpr double Bar_Cap_Twips = 195;
inline constexpr double Bar_Height_Twips = 330;

// The bar for `value` within `min`..`max` on a track `track_width` twips wide: the right cap ends
// at the filled fraction of the track, the left cap is pinned at 0 once the bar is two caps long,
// and the centre starts 60 twips inside the left cap. An empty range counts as 0 %.
Bar_Layout bar_layout(double value, double min, double max, double track_width);

// The pictures of one model (1..8), 13 x 22 pixels each with transparency.
struct Bar_Model {
    QImage Izq;
    QImage Cen;
    QImage Der;
};
const Bar_Model& bar_model(int model);

// The picture progress bar of long operations: a textured track, a bar drawn from a model's
// left cap, stretched centre and right cap, and a caption in the middle. A host sets Min, Max,
// Caption and Modelo, then Value at each step (with Refresh where the repaint must not wait).
// Properties are read with Name() and assigned with Name(value).
class Barra : public QWidget, public platform::Persistent_Control {
    Q_OBJECT

public:
    explicit Barra(QWidget* parent = nullptr);

    // The track's enabled state.
    bool Enabled() const;
    void Enabled(bool enabled);
    QString Caption() const;
    void Caption(const QString& caption);
    // Assigning Min above Max (or Max below Min) swaps the two; Max also pulls Value into range.
    // Neither moves the bar.
    double Min() const { return min_; }
    void Min(double value);
    double Max() const { return max_; }
    void Max(double value);
    // Clamped into Min..Max; moves the bar.
    double Value() const { return value_; }
    void Value(double value);
    // Whole part, held to 1..8; shows that model's pictures.
    double Modelo() const { return modelo_; }
    void Modelo(double value);
    bool FontBold() const;
    void FontBold(bool bold);
    float FontSize() const;
    void FontSize(float points);
    // Caption colour as R + 256 * G + 65536 * B.
    double ForeColor() const { return fore_color_; }
    void ForeColor(double colour);

    // Repaints at once, for hosts working inside one event handler.
    void Refresh();

    // Where the bar lies, in twips, as the last Value assignment placed it.
    const Bar_Layout& layout() const { return layout_; }
    double track_width() const;
    // The model whose pictures are shown.
    int shown_model() const { return shown_model_; }

    void InitProperties() override;
    void ReadProperties(const platform::Property_Bag& bag) override;
    void WriteProperties(platform::Property_Bag& bag) const override;

    QSize sizeHint() const override;

Q_SIGNALS:
    // An assignment changed a persisted property.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Track;

    void redraw_bar();
    void centre_caption();
    void apply_fore_color();

    Track* track_;
    QLabel* label_;
    double min_ = 0;
    double max_ = 10;
    double value_ = 0;
    double modelo_ = 1;
    double fore_color_ = 0;
    int shown_model_ = 1;
    Bar_Layout layout_;
};

} // namespace common
