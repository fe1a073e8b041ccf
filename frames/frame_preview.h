#pragma once

#include "common/idioma.h"
#include "formats/frame_file.h"

#include <QDialog>
#include <QImage>
#include <array>

class QAbstractButton;
class QLabel;
class QToolButton;

namespace palette {
class Palette_Control;
}

namespace frames {

// Visual, the frame preview: the frame laid around a square picture of 401 x 401 pixels, one
// pixel per cell (full crosses only), with a panel of twelve toggles in the middle laid out like
// the frame: a pressed toggle hides its corner (Esquina(0..3)) or half side (Cuartos(0..7)).
// The toggles start from the frame header's preview flags; closing the window (Aceptar, Enter or
// the close box) writes them back as the new header, with the side lengths the last toggle change
// read and every other word 0 (the save sets the measures and the version again). Esc does
// nothing.
class Visual : public QDialog {
    Q_OBJECT
public:
    static constexpr int Panel_Size = 118;
    static constexpr int Toggle_Size = 16;

    explicit Visual(const palette::Palette_Control& paletero, QWidget* parent = nullptr);

    // The preview as drawn last.
    const QImage& picture() const { return picture_; }
    const formats::Frame_Header& Preview_Header() const { return preview_header_; }

    QLabel* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QToolButton*, 4> Esquina{};
    std::array<QToolButton*, 8> Cuartos{};
    QAbstractButton* Aceptar = nullptr;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void Load_Texts();
    void Read_Preview_Flags();
    void Draw_Preview();
    void box_changed();

    const palette::Palette_Control& paletero_;
    common::Idioma Idioma;
    formats::Frame_Header preview_header_{};
    QImage paper_;
    QImage picture_;
    bool closed_ = false;
};

} // namespace frames
