/*
 * Keeps a 16-bit number in step with the text of an edit box. Assigning the number or stepping it
 * with an arrow holds it to the range and rewrites the box; a commit goes the other way, from the
 * text to the number. Edits restart the commit timer, and both its firing and the loss of focus
 * lead to commit(). The flags typing_ and committing_ decide which text changes count as edits.
 */
#include "entrada.h"

#include "common/classic_font.h"
#include "platform/rounding.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

namespace common {

namespace {

constexpr int Box_Width = 40; // as placed on a new window

// Sticks at the nearer limit instead of wrapping: 40000 becomes 32767.
std::int16_t to_int16(qint64 v) {
    return static_cast<std::int16_t>(std::clamp<qint64>(v, INT16_MIN, INT16_MAX));
}

// Grey raised keys with black triangles.
const Arrow_Look Keys{.face = QColor(212, 208, 200),
                      .pressed_face = QColor(212, 208, 200),
                      .shadow = QColor(64, 64, 64),
                      .pressed_shadow = QColor(128, 128, 128),
                      .pressed_shift = 1,
                      .half_width = 3.5,
                      .half_height = 2,
                      .ink = QColor(0, 0, 0),
                      .disabled_ink = QColor(160, 160, 160)};

} // namespace

Entrada::Entrada(QWidget* parent) : Spin_Entry(Box_Width, ms_sans_serif_bold(8.25), Keys, parent) {
    show_value();
}

void Entrada::Min(int value) {
    min_ = to_int16(value);
    Q_EMIT PropertyChanged(QStringLiteral("Min"));
}

void Entrada::Max(int value) {
    max_ = to_int16(value);
    Q_EMIT PropertyChanged(QStringLiteral("Max"));
}

void Entrada::Value(int value) {
    value_ = to_int16(held_assignment(value, min_, max_));
    show_value();
    Q_EMIT PropertyChanged(QStringLiteral("Value"));
}

// The limited number goes to both the property and the timer, so 25 reads back as 10 and gives a
// delay of 10000 ms.
void Entrada::Time(int seconds) {
    time_ = static_cast<std::int16_t>(held_delay(seconds));
    set_commit_delay(time_);
    Q_EMIT PropertyChanged(QStringLiteral("Time"));
}

void Entrada::MYTOOLTILTEXT(const QString& Texto) {
    set_tooltips(Texto);
}

bool Entrada::commit_pending() const {
    return commit_timer()->isActive();
}

int Entrada::commit_delay_ms() const {
    return commit_timer()->interval();
}

// While the box has the focus, rewriting it here counts as an edit and starts the delay, so a
// second Click follows when the timer fires.
void Entrada::step(int delta) {
    value_ = to_int16(stepped(value_, delta, min_, max_));
    show_value();
    Q_EMIT Click();
}

void Entrada::timer_fired() {
    commit(true);
}

// Nothing else sets typing_, so text written while the focus is elsewhere starts no delay.
void Entrada::focus_entered() {
    typing_ = true;
}

void Entrada::focus_left() {
    commit(false);
}

void Entrada::commit(bool timer_fired) {
    // typing_ stays set after a timed commit, because the focus is still in the box and the next
    // key must start a new delay.
    if (timer_fired)
        commit_timer()->stop();
    else
        typing_ = false; // a running timer still commits once more when it fires
    const double x = held_typed(leading_number(box()->text()), min_, max_);
    // The limits are whole numbers, so rounding after the clamp cannot leave the range. With
    // 0..10, a typed 2.5 is held as 2 while the box keeps 2.5.
    value_ = to_int16(platform::round_half_even(x));
    // The commit rewriting the box is not typing, so it does not start another commit.
    committing_ = true;
    box()->setText(general_number(x));
    committing_ = false;
    Q_EMIT Click();
}

void Entrada::text_changed() {
    if (!typing_ || committing_) return;
    commit_timer()->stop();
    // With an interval of 0 the timer stays stopped, and typed text waits for the focus to leave.
    if (commit_timer()->interval() > 0) commit_timer()->start();
}

void Entrada::show_value() {
    box()->setText(QString::number(value_));
}

void Entrada::showEvent(QShowEvent* event) {
    Spin_Entry::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // half-typed text must survive it.
    if (!event->spontaneous()) show_value();
}

void Entrada::InitProperties() {
    min_ = 0;
    max_ = 10;
    value_ = 5;
    time_ = 2;
    set_commit_delay(time_);
    setEnabled(true);
    show_value();
}

void Entrada::ReadProperties(const platform::Property_Bag& bag) {
    // The numbers only: the box shows Value when the control is shown, and the commit delay
    // stays as it is until Time is assigned.
    min_ = to_int16(bag.Read(QStringLiteral("Min"), 0).toLongLong());
    max_ = to_int16(bag.Read(QStringLiteral("Max"), 10).toLongLong());
    value_ = to_int16(bag.Read(QStringLiteral("Value"), 5).toLongLong());
    time_ = to_int16(bag.Read(QStringLiteral("Time"), 2).toLongLong());
    setEnabled(bag.Read(QStringLiteral("Enabled"), true).toBool());
}

// The last argument is the default, and a property equal to it is left out of the bag. The
// defaults here must therefore agree with those in ReadProperties, or an omitted property would
// come back changed.
void Entrada::WriteProperties(platform::Property_Bag& bag) const {
    bag.Write(QStringLiteral("Min"), int(min_), 0);
    bag.Write(QStringLiteral("Max"), int(max_), 10);
    bag.Write(QStringLiteral("Value"), int(value_), 5);
    bag.Write(QStringLiteral("Time"), int(time_), 2);
    bag.Write(QStringLiteral("Enabled"), isEnabled(), true);
}

} // namespace common
