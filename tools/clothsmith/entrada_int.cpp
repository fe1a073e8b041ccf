#include "entrada_int.h"

#include "platform/rounding.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

namespace clothsmith {

namespace {

constexpr int Box_Width = 48; // as placed on a new window

std::int32_t to_int32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Light blue-grey raised keys with blue triangles.
const common::Arrow_Look Keys{.face = QColor(226, 228, 238),
                              .pressed_face = QColor(200, 204, 220),
                              .shadow = QColor(90, 90, 110),
                              .pressed_shadow = QColor(110, 110, 130),
                              .pressed_shift = 0.5,
                              .half_width = 4,
                              .half_height = 2.5,
                              .ink = QColor(0, 0, 160),
                              .disabled_ink = QColor(160, 160, 170)};

} // namespace

Entrada_INT::Entrada_INT(QWidget* parent) : Spin_Entry(Box_Width, std::nullopt, Keys, parent) {
    show_text(QString::number(value_));
}

void Entrada_INT::Min(std::int32_t value) {
    min_ = value;
    Q_EMIT PropertyChanged(QStringLiteral("Min"));
}

void Entrada_INT::Max(std::int32_t value) {
    max_ = value;
    Q_EMIT PropertyChanged(QStringLiteral("Max"));
}

std::int32_t Entrada_INT::Value() {
    commit_timer()->stop();
    value_ = to_int32(
        platform::round_half_even(held_typed(common::leading_number(box()->text()), min_, max_)));
    return value_;
}

void Entrada_INT::Value(std::int64_t value) {
    value_ = to_int32(held_assignment(value, min_, max_));
    show_text(QString::number(value_));
    Q_EMIT PropertyChanged(QStringLiteral("Value"));
}

void Entrada_INT::Time(std::int32_t seconds) {
    time_ = held_delay(seconds);
    set_commit_delay(time_);
    Q_EMIT PropertyChanged(QStringLiteral("Time"));
}

void Entrada_INT::Ayuda(const QString& text) {
    ayuda_ = text;
    set_tooltips(text);
    Q_EMIT PropertyChanged(QStringLiteral("Ayuda"));
}

void Entrada_INT::text_changed() {
    if (!has_focus_) return;
    Q_EMIT Cambia();
    // Started again at every change: the commit comes a delay after the last keystroke.
    if (commit_timer()->interval() > 0) commit_timer()->start();
}

void Entrada_INT::timer_fired() {
    commit_timer()->stop();
    // Rounded before it is held, so a typed 100.4 under a maximum of 100 commits 100 either way.
    const double n =
        static_cast<double>(platform::round_half_even(common::leading_number(box()->text())));
    value_ = to_int32(static_cast<std::int64_t>(held_typed(n, min_, max_)));
    // While the box still has the focus this rewrite is a change like any keystroke.
    show_text(QString::number(value_));
    Q_EMIT Click();
}

void Entrada_INT::focus_entered() {
    has_focus_ = true;
}

void Entrada_INT::focus_left() {
    has_focus_ = false;
    const double x = held_typed(common::leading_number(box()->text()), min_, max_);
    value_ = to_int32(platform::round_half_even(x));
    // The box keeps the number as typed, held to the range: 3.7 stays 3.7 while the value is 4.
    show_text(common::general_number(x));
    Q_EMIT Click();
}

void Entrada_INT::step(int delta) {
    value_ = to_int32(stepped(value_, delta, min_, max_));
    show_text(QString::number(value_));
    Q_EMIT Click();
}

void Entrada_INT::show_text(const QString& text) {
    box()->setText(text);
}

void Entrada_INT::showEvent(QShowEvent* event) {
    Spin_Entry::showEvent(event);
    // A control restored from saved properties shows its value once it is shown.
    if (!event->spontaneous() && !has_focus_) show_text(QString::number(value_));
}

void Entrada_INT::InitProperties() {
    min_ = 0;
    max_ = 10;
    value_ = 5;
    time_ = 2;
    ayuda_.clear();
    set_commit_delay(time_);
    setEnabled(true);
    Ayuda(QString());
    show_text(QString::number(value_));
}

void Entrada_INT::ReadProperties(const platform::Property_Bag& bag) {
    // Stored as they are: the commit delay and the tooltips stay as they were until Time and
    // Ayuda are assigned; the box shows Value when the control is shown.
    min_ = to_int32(bag.Read(QStringLiteral("Min"), 0).toLongLong());
    max_ = to_int32(bag.Read(QStringLiteral("Max"), 10).toLongLong());
    value_ = to_int32(bag.Read(QStringLiteral("Value"), 5).toLongLong());
    time_ = to_int32(bag.Read(QStringLiteral("Time"), 2).toLongLong());
    ayuda_ = bag.Read(QStringLiteral("Ayuda"), QString()).toString();
    setEnabled(bag.Read(QStringLiteral("Enabled"), true).toBool());
}

void Entrada_INT::WriteProperties(platform::Property_Bag& bag) const {
    bag.Write(QStringLiteral("Min"), min_, 0);
    bag.Write(QStringLiteral("Max"), max_, 10);
    bag.Write(QStringLiteral("Value"), value_, 5);
    bag.Write(QStringLiteral("Time"), time_, 2);
    bag.Write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.Write(QStringLiteral("Ayuda"), ayuda_, QString());
}

} // namespace clothsmith
