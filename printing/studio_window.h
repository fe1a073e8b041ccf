#pragma once

#include "common/idioma.h"
#include "common/tejidos.h"
#include "printing/print_run.h"
#include "printing/renderer.h"

#include <QFrame>
#include <QImage>
#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

namespace printing {

class P3;

// The preview sheet: a white picture standing for the page being prepared, in a size fitted to
// the preview area (or twice that for picture files). Page routines draw into picture().
class Preview_Sheet : public QWidget {
    Q_OBJECT
public:
    explicit Preview_Sheet(QWidget* parent = nullptr);
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    // Sizes the sheet and its picture, cleared to white.
    void set_sheet_size(QSize size);
    void Cls();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The preview area: light grey, framed, with the needle pointer.
class Preview_Area : public QFrame {
    Q_OBJECT
public:
    explicit Preview_Area(QWidget* parent = nullptr);
Q_SIGNALS:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// rudavevi's main window: the page preview and, in the order of work, the buttons that open a
// design, choose its fabric, set up the key pages and the chart pages, and print. Started by the
// designer with a design, it opens that design as soon as it is visible; closing it then starts
// the designer again.
class Estudio : public QWidget, public Print_Run_Host {
    Q_OBJECT
public:
    explicit Estudio(QWidget* parent = nullptr);
    ~Estudio() override;

    // The page set-ups: printer and orientation from the settings of key pages (P1) or chart pages
    // (P2), the page size, the sheet fitted into the preview area and cleared; the _BMP twins
    // double the sheet for picture files.
    void IP12();
    void Inicia_Pantalla_P1() override;
    void Inicia_Pantalla_P2() override;
    void Inicia_Pantalla_P1_BMP() override;
    void Inicia_Pantalla_P2_BMP() override;
    Render_Context& render_context() override { return context_; }
    void clear_sheet() override;
    void refresh_sheet() override;
    int save_sheet(const QString& path) override;

    // The buttons' commands.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // The key-page preview: the header, the last key page and a footer of 0 and 0.
    void Preview_Key_Page();
    // The timers' work: the deferred start, the blink of the chart-page button.
    void Timer2_Tick();
    void Timer1_Tick();

    QLabel* Label1;
    QWidget* Picture1;
    QToolButton* Command1;
    QToolButton* Command2;
    QToolButton* Command3;
    QToolButton* Command4;
    QToolButton* Command5;
    Preview_Area* Fondo;
    Preview_Sheet* Hoja;
    QTimer* Timer1;
    QTimer* Timer2;
    common::Idioma Idioma1;
    common::Tejidos Tejidos;
    bool Blink_State = false;
    // The print-run window while it is open.
    P3* print_run_window() const { return p3_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Load_Texts();
    void prepare(bool chart, bool doubled);
    void Fondo_Resize();
    void show_face(QToolButton* button, bool lit);
    bool handle_key(QKeyEvent& event);

    Render_Context context_;
    QSizeF sheet_size_;
    P3* p3_ = nullptr;
};

} // namespace printing
