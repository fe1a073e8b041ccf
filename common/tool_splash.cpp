/*
 * Shows a tool's start picture with two lines of text, loads the main window behind it and brings
 * that window up when the wait ends. The program supplies a setup holding the picture, the look of
 * the lines and two callbacks; the base window runs Prepare, the delay and Hand_Over in that
 * order, and those two call the callbacks. The rest paints a default picture of cloth and cross
 * stitches and makes a setup around it, leaving the callbacks for the program to fill in.
 */
#include "tool_splash.h"

#include "common/program_start.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <memory>

namespace common {

namespace {

Splash_Line wrapped(Splash_Line line) {
    line.word_wrap = true;
    return line;
}

// One cross stitch filling a cell of `cell` pixels at x, y.
void cross(QPainter& p, double x, double y, double cell, const QColor& colour) {
    p.setPen(QPen(colour, cell / 3.5, Qt::SolidLine, Qt::RoundCap));
    // In a cell of 8 pixels the arms end 1.6 from the edge and the pen is about 2.3 wide, so even
    // the round caps stay inside the cell.
    const double m = cell * 0.2;
    p.drawLine(QPointF(x + m, y + m), QPointF(x + cell - m, y + cell - m));
    p.drawLine(QPointF(x + cell - m, y + m), QPointF(x + m, y + cell - m));
}

} // namespace

// The body reads setup_ and not the parameter, which has been moved from by then. The two lines
// get their texts later, in Prepare.
Tool_Splash::Tool_Splash(Tool_Splash_Setup setup, QWidget* parent)
    : Splash_Window({.delay_ms = Delay_ms, .click_ends_wait = true}, parent),
      setup_(std::move(setup)) {
    set_fixed_size(setup_.size.width(), setup_.size.height());
    set_picture(setup_.picture);
    Label3 = add_line(wrapped(setup_.version_line));
    Label2 = add_line(wrapped(setup_.text_line));
    Idioma.Inicia(255);
}

void Tool_Splash::Prepare() {
    Label3->setText(version_text(Idioma.Lee(0), setup_.version_separator));
    Label2->setText(Idioma.Lee(1));
    // Both lines are on screen before the main window's loading holds the event loop.
    repaint();
    // Calling an empty std::function throws, so a program may leave the callback unset. The delay
    // starts after Prepare returns, so loading time does not shorten it.
    if (setup_.load_main_window) setup_.load_main_window();
}

void Tool_Splash::Hand_Over() {
    if (setup_.show_main_window) setup_.show_main_window();
}

bool show_tool_splash(const QString& executable, Tool_Splash_Setup setup) {
    auto splash = std::make_unique<Tool_Splash>(std::move(setup));
    // On refusal the unique_ptr destroys the splash; as it was not shown, Prepare has not run and
    // no main window was created.
    if (!claim_instance(executable, Second_Instance::Told)) return false;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // Ownership passes from the pointer to the window, which deletes itself on closing. Keeping it
    // in the unique_ptr would destroy the splash as soon as this function returns.
    splash.release()->show();
    return true;
}

Tool_Splash_Setup stitched_tool_splash(const QString& name, const QString& version_separator,
                                       const QColor& thread, const QColor& second_thread) {
    Tool_Splash_Setup setup;
    setup.version_separator = version_separator;
    setup.size = QSize(480, 270);
    // Needs the size set above. In the 270 pixel high picture the rule under the name lies at y
    // 160, so the text line starting at 176 clears it.
    setup.picture = stitched_splash_picture(setup.size, name, thread, second_thread);
    setup.version_line.place = QRect(28, 24, 300, 18);
    setup.version_line.colour = QColor(0, 0, 128);
    setup.text_line.place = QRect(28, 176, 424, 60);
    setup.text_line.colour = QColor(0, 0, 128);
    setup.text_line.font.setPointSizeF(10);
    setup.text_line.font.setBold(true);
    setup.text_line.alignment = Qt::AlignCenter;
    return setup;
}

QPixmap stitched_splash_picture(QSize size, const QString& name, const QColor& thread,
                                const QColor& second_thread) {
    const int width = size.width();
    const int height = size.height();
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cloth(0, 0, 0, height);
    cloth.setColorAt(0, QColor(255, 252, 244));
    cloth.setColorAt(1, QColor(234, 224, 204));
    p.fillRect(pixmap.rect(), cloth);

    // The weave: faint holes every six pixels.
    p.setPen(QColor(222, 210, 188));
    for (int y = 3; y < height; y += 6)
        for (int x = 3; x < width; x += 6) p.drawPoint(x, y);

    // The border: crosses alternating between the two threads.
    const double cell = 8;
    const double inset = 8;
    int i = 0;
    // With a width of 480 the crosses start at x 8 and the last at 464, which makes 58. The bottom
    // row swaps the two threads against the top one.
    for (double x = inset; x + cell <= width - inset; x += cell, ++i) {
        cross(p, x, inset, cell, i % 2 ? second_thread : thread);
        cross(p, x, height - inset - cell, cell, i % 2 ? thread : second_thread);
    }
    i = 0;
    // Starts one cell down, as the rows already fill the corners. The colours begin swapped so the
    // alternation runs on round the top corner: thread there, second_thread below it.
    for (double y = inset + cell; y + cell <= height - inset - cell; y += cell, ++i) {
        cross(p, inset, y, cell, i % 2 ? thread : second_thread);
        cross(p, width - inset - cell, y, cell, i % 2 ? second_thread : thread);
    }

    QFont title(QStringLiteral("Liberation Serif"));
    // A height of 270 gives 45 pixels; the lower bound of 16 keeps the name readable on a small
    // picture.
    title.setPixelSize(std::max(16, height / 6));
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(thread.darker(130));
    const QRect band(0, height / 4, width, height / 3);
    p.drawText(band, Qt::AlignCenter, name);
    p.setPen(QPen(second_thread, 2));
    // For a height of 270 the band runs from y 67 to 156, which puts the rule at 160, across the
    // middle two fifths of the width.
    const int rule_y = band.bottom() + 4;
    p.drawLine(QPointF(width * 0.3, rule_y), QPointF(width * 0.7, rule_y));
    return pixmap;
}

} // namespace common
