#include "entrada_int.h"

#include "common/entrada.h"
#include "platform/rounding.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

namespace clothsmith {

namespace {

constexpr int Box_Width = 48; // as placed on a new window
constexpr int Default_Delay_Ms = 2000;

std::int32_t to_int32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// A number as the user's locale writes it, without grouping: what leaving the box leaves in it.
QString number_text(double x) {
    if (x == 0) x = 0; // no "-0"
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(x, 'g', 15);
}

// An arrow key: a small raised button with a blue triangle that sinks while pressed. It never
// takes the focus, so pressing it does not count as leaving the box.
class Arrow_Button : public QAbstractButton {
public:
    Arrow_Button(bool up, QWidget* parent) : QAbstractButton(parent), up_(up) {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(Entrada_INT::Arrow_Width, Entrada_INT::Arrow_Height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        p.fillRect(r, down ? QColor(200, 204, 220) : QColor(226, 228, 238));
        p.setPen(down ? QColor(110, 110, 130) : QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? QColor(255, 255, 255) : QColor(90, 90, 110));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setRenderHint(QPainter::Antialiasing);
        const double shift = down ? 0.5 : 0;
        const double cx = r.width() / 2.0 + shift;
        const double cy = r.height() / 2.0 + shift;
        QPainterPath triangle;
        const double dy = up_ ? -2.5 : 2.5;
        triangle.moveTo(cx - 4, cy - dy);
        triangle.lineTo(cx + 4, cy - dy);
        triangle.lineTo(cx, cy + dy);
        triangle.closeSubpath();
        p.fillPath(triangle, isEnabled() ? QColor(0, 0, 160) : QColor(160, 160, 170));
    }

private:
    bool up_;
};

} // namespace

Entrada_INT::Entrada_INT(QWidget* parent)
    : QWidget(parent), text1_(new QLineEdit(this)), arr_(new Arrow_Button(true, this)),
      aba_(new Arrow_Button(false, this)), timer1_(new QTimer(this)) {
    text1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text1_->setMaxLength(6);
    QFont font = text1_->font();
    font.setBold(true);
    text1_->setFont(font);
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    text1_->setPalette(palette);
    text1_->installEventFilter(this);
    setFocusProxy(text1_);

    timer1_->setSingleShot(true);
    timer1_->setInterval(Default_Delay_Ms);

    connect(text1_, &QLineEdit::textChanged, this, [this] {
        if (!has_focus_) return;
        Q_EMIT Cambia();
        // Started again at every change: the commit comes a delay after the last keystroke.
        if (timer1_->interval() > 0) timer1_->start();
    });
    connect(timer1_, &QTimer::timeout, this, &Entrada_INT::timed_commit);
    connect(arr_, &QAbstractButton::clicked, this, [this] { step(+1); });
    connect(aba_, &QAbstractButton::clicked, this, [this] { step(-1); });

    setFixedHeight(Box_Height);
    setMinimumWidth(Arrow_Width + 8);
    resize(Box_Width + Arrow_Width, Box_Height);
    place_parts();
    show_text(QString::number(value_));
}

QSize Entrada_INT::sizeHint() const {
    return {Box_Width + Arrow_Width, Box_Height};
}

void Entrada_INT::Min(std::int32_t value) {
    min_ = value;
    Q_EMIT PropertyChanged(QStringLiteral("Min"));
}

void Entrada_INT::Max(std::int32_t value) {
    max_ = value;
    Q_EMIT PropertyChanged(QStringLiteral("Max"));
}

double Entrada_INT::held(double x) const {
    if (!(x >= min_)) x = min_;
    if (x > max_) x = max_;
    return x;
}

std::int32_t Entrada_INT::Value() {
    timer1_->stop();
    value_ = to_int32(platform::round_half_even(held(common::leading_number(text1_->text()))));
    return value_;
}

void Entrada_INT::Value(std::int64_t value) {
    if (value > max_) value = max_;
    if (value < min_) value = min_;
    value_ = to_int32(value);
    show_text(QString::number(value_));
    Q_EMIT PropertyChanged(QStringLiteral("Value"));
}

void Entrada_INT::Time(std::int32_t seconds) {
    if (seconds < 0) seconds = 1;
    if (seconds > 10) seconds = 10;
    time_ = seconds;
    timer1_->setInterval(time_ * 1000);
    if (time_ == 0) timer1_->stop();
    Q_EMIT PropertyChanged(QStringLiteral("Time"));
}

void Entrada_INT::Enabled(bool enabled) {
    setEnabled(enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

void Entrada_INT::Ayuda(const QString& text) {
    ayuda_ = text;
    text1_->setToolTip(text);
    arr_->setToolTip(text);
    aba_->setToolTip(text);
    Q_EMIT PropertyChanged(QStringLiteral("Ayuda"));
}

void Entrada_INT::timed_commit() {
    timer1_->stop();
    // Rounded before it is held, so a typed 100.4 under a maximum of 100 commits 100 either way.
    const double n =
        static_cast<double>(platform::round_half_even(common::leading_number(text1_->text())));
    value_ = to_int32(static_cast<std::int64_t>(held(n)));
    // While the box still has the focus this rewrite is a change like any keystroke.
    show_text(QString::number(value_));
    Q_EMIT Click();
}

void Entrada_INT::leave() {
    has_focus_ = false;
    const double x = held(common::leading_number(text1_->text()));
    value_ = to_int32(platform::round_half_even(x));
    // The box keeps the number as typed, held to the range: 3.7 stays 3.7 while the value is 4.
    show_text(number_text(x));
    Q_EMIT Click();
}

void Entrada_INT::step(int delta) {
    std::int64_t v = static_cast<std::int64_t>(value_) + delta;
    if (delta > 0 && v > max_) v = max_;
    if (delta < 0 && v < min_) v = min_;
    value_ = to_int32(v);
    show_text(QString::number(value_));
    Q_EMIT Click();
}

void Entrada_INT::show_text(const QString& text) {
    text1_->setText(text);
}

bool Entrada_INT::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text1_) {
        if (event->type() == QEvent::FocusIn) {
            has_focus_ = true;
        } else if (event->type() == QEvent::FocusOut) {
            // A menu, or the window losing the activation for a moment, is not leaving the
            // control: the focus comes back to the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) leave();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Entrada_INT::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_parts();
}

void Entrada_INT::place_parts() {
    const int box_width = std::max(1, width() - Arrow_Width);
    text1_->setGeometry(0, 0, box_width, Box_Height);
    arr_->move(box_width, 0);
    aba_->move(box_width, Arrow_Height);
}

void Entrada_INT::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A control restored from saved properties shows its value once it is shown.
    if (!event->spontaneous() && !has_focus_) show_text(QString::number(value_));
}

void Entrada_INT::InitProperties() {
    min_ = 0;
    max_ = 10;
    value_ = 5;
    time_ = 2;
    ayuda_.clear();
    timer1_->setInterval(Default_Delay_Ms);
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
