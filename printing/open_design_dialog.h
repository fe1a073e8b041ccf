#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QTimer;
class QToolButton;

namespace common {
class Barra;
}
namespace palette {
class Paletero;
}

namespace printing {

// The open-design dialog: reads the design the designer handed over on the command line, or one
// chosen in the file dialog, shows its texts, palette and a thumbnail, and on acceptance makes it
// rudavevi's design. Closed without acceptance, it leaves rudavevi without a design (0 x 0).
class Cargar : public QDialog {
    Q_OBJECT
public:
    explicit Cargar(QWidget* parent = nullptr);

    // The deferred start, once the dialog is visible: the handed-over design, else the file
    // dialog.
    void Timer1_Tick();
    // Opens a design through the file dialog.
    void Command2_Click();
    void Aceptar_Click();
    // Reads a design and shows what came of it.
    void Read(const QString& path, const QString& title);
    void Draw_Thumbnail();

    const QImage& thumbnail() const { return thumbnail_; }
    bool Design_Accepted = false;

    QLabel* Cuadro;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    common::Barra* Barra;
    QToolButton* Command2;
    QToolButton* Aceptar;
    palette::Paletero* Paletero;
    QTimer* Timer1;
    common::Idioma Idioma;

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool handle_key(QKeyEvent& event);

    QImage thumbnail_;
};

// The text of the command line after the launch marker: the path of the design handed over; empty
// when the command line is 3 characters or fewer or does not start with the marker.
QString handed_over_path(const QString& command_line);

} // namespace printing
