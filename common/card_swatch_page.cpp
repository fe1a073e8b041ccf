/*
 * Shows a window of twenty entries onto a colour card and keeps one entry selected. The scroll
 * value is the single source of the page's position: page_start derives the first entry from it,
 * and a change of value redraws the swatches through Show_Card_Page. Swatches report clicks by
 * their place on the page, which the page turns into 1-based card entries before it updates the
 * detail widgets and signals the host. A timer toggles the border of the selected swatch, and a
 * redraw gives all the borders back.
 */
#include "card_swatch_page.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace common {

QColor card_colour(const cards::Card_Record& record) {
    return QColor(record.R, record.G, record.B);
}

QColor complement(const QColor& colour) {
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

// ---- Card_Swatch

Card_Swatch::Card_Swatch(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle, so Qt need not erase the background first; a paint
    // that left gaps would break this promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Card_Swatch::show_record(const cards::Card_Record& record) {
    caption_ = record.Codigo;
    setToolTip(record.Codigo + QStringLiteral(" / ") + record.Nombre);
    background_ = card_colour(record);
    text_colour_ = complement(background_);
    // Show_Card_Page relies on this to undo a border that the blink had taken away.
    border_ = true;
    update();
}

void Card_Swatch::set_border(bool border) {
    if (border_ == border) return;
    border_ = border;
    update();
}

void Card_Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (border_) {
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so
        // without the -1 its right and bottom edges would be clipped.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(text_colour_);
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void Card_Swatch::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the swatch and released outside does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void Card_Swatch::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The steps of a click come first, as the page's selection must be on this swatch.
    Q_EMIT clicked();
    Q_EMIT double_clicked();
}

// ---- Card_Colour_Sample

Card_Colour_Sample::Card_Colour_Sample(QWidget* parent) : QWidget(parent) {}

void Card_Colour_Sample::set_colour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void Card_Colour_Sample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(colour_);
    // A quarter of the shorter side: a sample of 128 x 64 gets a radius of 16.
    const int radius = std::min(width(), height()) / 4;
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps its straight
    // edges sharp under antialiasing.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// ---- Card_Swatch_Page

QRect Card_Swatch_Page::swatch_rect(int i) {
    // Division gives the column and the remainder the row: swatch 7 is in column 1, row 2, at x =
    // 2 + 62 = 64 and y = 2 + 2 * 27 = 56.
    const int column = i / Swatch_Rows;
    const int row = i % Swatch_Rows;
    return QRect(Gap + column * (Swatch_Width + Gap), Gap + row * (Swatch_Height + Gap),
                 Swatch_Width, Swatch_Height);
}

Card_Swatch_Page::Card_Swatch_Page(QWidget* parent)
    : QWidget(parent), scroll_(new QScrollBar(Qt::Horizontal, this)), timer_(new QTimer(this)) {
    constexpr int columns = Swatch_Count / Swatch_Rows;
    const int width = Gap + columns * (Swatch_Width + Gap);
    const int swatches_height = Gap + Swatch_Rows * (Swatch_Height + Gap);
    setFixedSize(width, swatches_height + Scroll_Height);

    for (int i = 0; i < Swatch_Count; ++i) {
        auto* swatch = new Card_Swatch(this);
        swatch->setGeometry(swatch_rect(i));
        swatch->hide();
        // The place i is fixed here, but the page start is read when the signal arrives, so these
        // connections stay right after scrolling.
        connect(swatch, &Card_Swatch::clicked, this, [this, i] { click_swatch(i); });
        connect(swatch, &Card_Swatch::double_clicked, this,
                [this, i] { Q_EMIT Colour_Double_Clicked(i + page_start() + 1); });
        swatches_[static_cast<std::size_t>(i)] = swatch;
    }

    scroll_->setGeometry(0, swatches_height, width, Scroll_Height);
    scroll_->setRange(0, 0);
    scroll_->setSingleStep(1);
    // The scroll bar counts columns, so a page step of 4 moves on by twenty colours.
    scroll_->setPageStep(columns);
    scroll_->setEnabled(false);
    // Tracking is on, so dragging the thumb turns the page as it goes, like every other move.
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { Show_Card_Page(page_start()); });

    connect(timer_, &QTimer::timeout, this, &Card_Swatch_Page::blink);
}

int Card_Swatch_Page::page_start() const {
    return scroll_->value() * Swatch_Rows;
}

void Card_Swatch_Page::Show_Card(cards::Card_Table card) {
    card_ = std::move(card);
    card_shown_ = true;
    selected_ = 1;
    {
        // The page is drawn once below, not once for the range and once for the value.
        const QSignalBlocker quiet(scroll_);
        // With 23 colours the maximum is 4, and the last position starts at entry 21.
        scroll_->setRange(0, card_.count() / Swatch_Rows);
        scroll_->setValue(0);
    }
    scroll_->setEnabled(true);
    timer_->start(Blink_Interval_Ms);
    // The blocked signals drew nothing, and a value already at 0 would not signal either, so the
    // new card is drawn explicitly.
    Show_Card_Page(0);
    show_detail();
}

void Card_Swatch_Page::Show_Card_Page(int start) {
    // Integer division rounds down to a column start: 7 becomes 5, and the first swatch then shows
    // entry 6.
    start = start / Swatch_Rows * Swatch_Rows;
    for (int i = 0; i < Swatch_Count; ++i) {
        const int e = start + i + 1;
        // The entry is read before its range is checked, so entry() must accept numbers past the
        // capacity; scrolled to 200, the page asks for entries 1001 to 1020.
        const cards::Card_Record& record = card_.entry(e);
        Card_Swatch* swatch = swatches_[static_cast<std::size_t>(i)];
        swatch->show_record(record);
        swatch->setVisible(e <= cards::Card_Capacity && !formats::ends_card(record));
    }
}

void Card_Swatch_Page::Select_Entry(int entry) {
    selected_ = entry;
    show_detail();
}

void Card_Swatch_Page::click_swatch(int i) {
    selected_ = i + page_start() + 1;
    // Every swatch gets its border back, so the blink starts again from the new one.
    Show_Card_Page(page_start());
    // The details are updated before the signal, so a host reacting to it finds the selection and
    // the labels in agreement.
    show_detail();
    Q_EMIT Colour_Clicked(selected_);
}

void Card_Swatch_Page::set_detail(QLabel* code, QLabel* name, Card_Colour_Sample* sample) {
    code_label_ = code;
    name_label_ = name;
    sample_ = sample;
}

void Card_Swatch_Page::show_detail() {
    const cards::Card_Record& record = Selected_Colour();
    if (code_label_) code_label_->setText(record.Codigo);
    if (name_label_) name_label_->setText(record.Nombre);
    if (sample_) sample_->set_colour(card_colour(record));
}

void Card_Swatch_Page::blink() {
    // The 1-based place on the page: entry 18 with a page start of 10 gives 8, which is
    // swatches_[7].
    const int p = selected_ - page_start();
    // Returning before the phase is toggled makes the blink resume where it stopped when the entry
    // scrolls back into view.
    if (p < 1 || p > Swatch_Count) return;
    swatches_[static_cast<std::size_t>(p - 1)]->set_border(!flash_on_);
    flash_on_ = !flash_on_;
}

} // namespace common
