#include "entrada.h"

#include "platform/rounding.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

namespace common {

namespace {

constexpr int Box_Height = 22;      // 330 twips
constexpr int Box_Width = 40;       // as placed on a new window
constexpr int Arrow_Width = 16;     // 240 twips
constexpr int Arrow_Height = 10;    // 150 twips
constexpr int Default_Delay = 2000; // ms

std::int16_t to_int16(qint64 v) {
    return static_cast<std::int16_t>(std::clamp<qint64>(v, INT16_MIN, INT16_MAX));
}

// A number as the user's locale writes it, without grouping, with as many digits as it needs.
QString general_number(double x) {
    if (x == 0) x = 0; // no "-0"
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(x, 'g', 15);
}

} // namespace

double leading_number(QStringView text) {
    const QChar decimal =
        QLocale().decimalPoint().size() == 1 ? QLocale().decimalPoint().front() : QChar(u'.');
    QString number; // rebuilt in the C locale
    qsizetype i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    };
    auto digits = [&] {
        int count = 0;
        for (skip_blanks(); i < text.size() && text[i].isDigit() && text[i].unicode() < 128;
             skip_blanks()) {
            number += text[i++];
            ++count;
        }
        return count;
    };
    skip_blanks();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number += text[i++];
    int count = digits();
    if (i < text.size() && (text[i] == u'.' || text[i] == decimal)) {
        ++i;
        number += u'.';
        count += digits();
    }
    if (count == 0) return 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        const qsizetype mark = i;
        const qsizetype kept = number.size();
        ++i;
        number += u'e';
        skip_blanks();
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number += text[i++];
        if (digits() == 0) {
            i = mark;
            number.truncate(kept);
        }
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok && std::isfinite(value) ? value : 0;
}

// An arrow button drawn as a small raised key that sinks while pressed and greys out when
// disabled. It never takes the focus, so pressing it leaves the box's typing undisturbed.
namespace {

class Arrow : public QAbstractButton {
public:
    Arrow(bool up, QWidget* parent) : QAbstractButton(parent), up_(up) {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(Arrow_Width, Arrow_Height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        p.fillRect(r, QColor(212, 208, 200));
        p.setPen(down ? QColor(128, 128, 128) : QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? QColor(255, 255, 255) : QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setRenderHint(QPainter::Antialiasing);
        const double shift = down ? 1 : 0;
        const double cx = r.width() / 2.0 + shift;
        const double cy = r.height() / 2.0 + shift;
        QPainterPath triangle;
        if (up_) {
            triangle.moveTo(cx - 3.5, cy + 2);
            triangle.lineTo(cx + 3.5, cy + 2);
            triangle.lineTo(cx, cy - 2);
        } else {
            triangle.moveTo(cx - 3.5, cy - 2);
            triangle.lineTo(cx + 3.5, cy - 2);
            triangle.lineTo(cx, cy + 2);
        }
        triangle.closeSubpath();
        p.fillPath(triangle, isEnabled() ? QColor(0, 0, 0) : QColor(160, 160, 160));
    }

private:
    bool up_;
};

} // namespace

Entrada::Entrada(QWidget* parent)
    : QWidget(parent), text1_(new QLineEdit(this)), arr_(new Arrow(true, this)),
      aba_(new Arrow(false, this)), timer1_(new QTimer(this)) {
    text1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text1_->setMaxLength(6);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSizeF(8.25);
    font.setBold(true);
    text1_->setFont(font);
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    text1_->setPalette(palette);
    text1_->installEventFilter(this);
    setFocusProxy(text1_);

    timer1_->setSingleShot(true);
    timer1_->setInterval(Default_Delay);

    connect(text1_, &QLineEdit::textChanged, this, [this] { on_text_changed(); });
    connect(timer1_, &QTimer::timeout, this, [this] { commit(true); });
    connect(arr_, &QAbstractButton::clicked, this, [this] { step(+1); });
    connect(aba_, &QAbstractButton::clicked, this, [this] { step(-1); });

    setFixedHeight(Box_Height);
    setMinimumWidth(Arrow_Width + 8);
    resize(Box_Width + Arrow_Width, Box_Height);
    place_parts();
    show_value();
}

QSize Entrada::sizeHint() const {
    return {Box_Width + Arrow_Width, Box_Height};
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
    int v = value;
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    value_ = to_int16(v);
    show_value();
    Q_EMIT PropertyChanged(QStringLiteral("Value"));
}

void Entrada::Time(int seconds) {
    if (seconds < 0) seconds = 1;
    if (seconds > 10) seconds = 10;
    time_ = static_cast<std::int16_t>(seconds);
    timer1_->setInterval(time_ * 1000);
    if (time_ == 0) timer1_->stop();
    Q_EMIT PropertyChanged(QStringLiteral("Time"));
}

void Entrada::Enabled(bool enabled) {
    setEnabled(enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

void Entrada::MYTOOLTILTEXT(const QString& Texto) {
    text1_->setToolTip(Texto);
    arr_->setToolTip(Texto);
    aba_->setToolTip(Texto);
}

bool Entrada::commit_pending() const {
    return timer1_->isActive();
}

int Entrada::commit_delay_ms() const {
    return timer1_->interval();
}

void Entrada::step(int delta) {
    int v = value_ + delta;
    if (delta > 0 && v > max_) v = max_;
    if (delta < 0 && v < min_) v = min_;
    value_ = to_int16(v);
    show_value();
    Q_EMIT Click();
}

void Entrada::commit(bool timer_fired) {
    if (timer_fired)
        timer1_->stop();
    else
        typing_ = false; // a running timer still commits once more when it fires
    double x = leading_number(text1_->text());
    if (x < min_) x = min_;
    if (x > max_) x = max_;
    value_ = to_int16(platform::round_half_even(x));
    // The commit rewriting the box is not typing, so it does not start another commit.
    committing_ = true;
    text1_->setText(general_number(x));
    committing_ = false;
    Q_EMIT Click();
}

void Entrada::on_text_changed() {
    if (!typing_ || committing_) return;
    timer1_->stop();
    if (timer1_->interval() > 0) timer1_->start();
}

void Entrada::show_value() {
    text1_->setText(QString::number(value_));
}

bool Entrada::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text1_) {
        if (event->type() == QEvent::FocusIn) {
            typing_ = true;
        } else if (event->type() == QEvent::FocusOut) {
            // A menu or another application taking the focus for a moment is not leaving the
            // control: the focus comes back to the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                commit(false);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Entrada::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_parts();
}

void Entrada::place_parts() {
    const int box_width = std::max(1, width() - Arrow_Width);
    text1_->setGeometry(0, 0, box_width, Box_Height);
    arr_->move(box_width, 0);
    aba_->move(box_width, Arrow_Height);
}

void Entrada::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) show_value();
}

void Entrada::InitProperties() {
    min_ = 0;
    max_ = 10;
    value_ = 5;
    time_ = 2;
    timer1_->setInterval(Default_Delay);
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

void Entrada::WriteProperties(platform::Property_Bag& bag) const {
    bag.Write(QStringLiteral("Min"), int(min_), 0);
    bag.Write(QStringLiteral("Max"), int(max_), 10);
    bag.Write(QStringLiteral("Value"), int(value_), 5);
    bag.Write(QStringLiteral("Time"), int(time_), 2);
    bag.Write(QStringLiteral("Enabled"), isEnabled(), true);
}

} // namespace common
