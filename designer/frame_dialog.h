#pragma once

#include "common/idioma.h"
#include "designer/frame_laying.h"
#include "formats/frame_file.h"

#include <QDialog>
#include <array>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace grid {
class Pantalla;
}
namespace palette {
class Paletero;
}

namespace designer {

// The frame placement window: opens a frame file (.mrk), shows the design's size beside the
// frame's measures, lets the user switch off any of the frame's four corners and eight half sides,
// and lays the frame around the design. It writes straight into the main window's grid and
// palette: Apply adds the frame's colours, lays its pieces (one Undo takes them back), marks the
// design unsaved, redraws the grid and closes. Closing any other way changes nothing.
//
// A frame whose corner is more than half the design's width or height cannot be applied: a
// warning blinks in the middle of the pieces until another frame is opened.
class Marcos : public QDialog {
    Q_OBJECT
public:
    static constexpr int Blink_Interval = 200; // ms

    Marcos(grid::Pantalla& pantalla, palette::Paletero& paletero, QWidget* parent = nullptr);
    ~Marcos() override;

    // The main window's frame command: the busy pointer while the window loads, the grid's undo
    // journal emptied so that the frame is one undo step, Undo enabled, then the window modally.
    static void Show_Frames(QWidget* parent, grid::Pantalla& pantalla, palette::Paletero& paletero,
                            QAbstractButton* undo_button);

    // Chooses a frame file and reads it; a cancelled choice changes nothing.
    void Command1_Click();
    // Reads a frame file. A file that cannot be read, or is not a whole frame, is reported and
    // leaves the window as it was. Returns whether the frame was taken.
    bool Read_Frame_File(const QString& path);
    // Lays the frame and closes the window.
    void Command3_Click();
    // One tick of the too-big warning: shown one tick in three.
    void Timer1_Timer();

    const std::optional<formats::Frame_File>& frame() const { return frame_; }

    // ---- Controls, by their window names.
    QToolButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QToolButton*, 4> Esquina{};
    std::array<QToolButton*, 8> Cuartos{};
    QWidget* Shape1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    common::Idioma Idioma1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_pieces();
    void build_measures();
    void Load_Texts();
    void show_design_size();

    grid::Pantalla& pantalla_;
    palette::Paletero& paletero_;
    std::optional<formats::Frame_File> frame_;
    int blink_ = 0;
};

} // namespace designer
