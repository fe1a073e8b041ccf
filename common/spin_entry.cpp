/*
 * Turns typed text into numbers and numbers into text for the user's locale, and builds the half
 * of a numeric entry that does not depend on its value. The constructor connects the box, the
 * timer and the keys to virtual methods, and the event filter turns the box's focus changes into
 * two more, so a derived entry only fills in the reactions. No value or limits are kept here: the
 * limit helpers are given them on each call. Nothing here starts the timer either; that is left to
 * the derived entry.
 */
#include "spin_entry.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace common {

namespace {

constexpr int Default_Delay_Ms = 2000;

// An arrow key. It never takes the focus, so pressing it does not count as leaving the box and
// leaves the typing undisturbed.
class Arrow : public QAbstractButton {
public:
    Arrow(bool up, const Arrow_Look& look, QWidget* parent)
        : QAbstractButton(parent), up_(up), look_(look) {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(Spin_Entry::Arrow_Width, Spin_Entry::Arrow_Height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        p.fillRect(r, down ? look_.pressed_face : look_.face);
        // White above and left with the shadow below and right makes the key stand out; swapping
        // the sides while it is pressed makes it sink.
        p.setPen(down ? look_.pressed_shadow : QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? QColor(255, 255, 255) : look_.shadow);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // Switched on only after the edges are drawn, so that they stay sharp one-pixel lines.
        p.setRenderHint(QPainter::Antialiasing);
        const double shift = down ? look_.pressed_shift : 0;
        const double cx = r.width() / 2.0 + shift;
        const double cy = r.height() / 2.0 + shift;
        // The tip `dy` from the middle, the base as far the other way.
        const double dy = up_ ? -look_.half_height : look_.half_height;
        QPainterPath triangle;
        // With y growing downwards, an up key 10 high with a half height of 2 has cy = 5 and dy =
        // -2: the base lies at 7 and the tip at 3.
        triangle.moveTo(cx - look_.half_width, cy - dy);
        triangle.lineTo(cx + look_.half_width, cy - dy);
        triangle.lineTo(cx, cy + dy);
        triangle.closeSubpath();
        p.fillPath(triangle, isEnabled() ? look_.ink : look_.disabled_ink);
    }

private:
    bool up_;
    Arrow_Look look_;
};

} // namespace

double leading_number(QStringView text) {
    // A locale whose separator is not exactly one character falls back to the point.
    const QChar decimal =
        QLocale().decimalPoint().size() == 1 ? QLocale().decimalPoint().front() : QChar(u'.');
    QString number; // rebuilt in the C locale
    qsizetype i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    };
    // Blanks are skipped around every digit, so "1 2" reads 12. The test against 128 keeps out the
    // digits of other scripts, which isDigit accepts but the C locale conversion below does not
    // expect.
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
    // Taken once only: "2.5.1" stops at the second point and gives 2.5. Group separators are not
    // known here, so "1.234" is 1.234 in a Spanish locale too.
    if (i < text.size() && (text[i] == u'.' || text[i] == decimal)) {
        ++i;
        number += u'.';
        count += digits();
    }
    if (count == 0) return 0;
    // An exponent counts only if digits follow. For "4e" the "e" is already in `number` when none
    // are found, so it is cut back to "4".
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
    // A number too large for a double, such as 1e999, gives 0 and not infinity.
    return ok && std::isfinite(value) ? value : 0;
}

Spin_Entry::Spin_Entry(int box_width, const std::optional<QFont>& font, const Arrow_Look& look,
                       QWidget* parent)
    : QWidget(parent), box_width_(box_width), text1_(new QLineEdit(this)),
      arr_(new Arrow(true, look, this)), aba_(new Arrow(false, look, this)),
      timer1_(new QTimer(this)) {
    text1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text1_->setMaxLength(6);
    if (font) {
        text1_->setFont(*font);
    } else {
        QFont bold = text1_->font();
        bold.setBold(true);
        text1_->setFont(bold);
    }
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    text1_->setPalette(palette);
    text1_->installEventFilter(this);
    setFocusProxy(text1_);

    timer1_->setSingleShot(true);
    timer1_->setInterval(Default_Delay_Ms);

    // These lambdas call pure virtual methods, so nothing in this constructor may change the box's
    // text from here on: the derived part does not exist yet.
    connect(text1_, &QLineEdit::textChanged, this, [this] { text_changed(); });
    connect(timer1_, &QTimer::timeout, this, [this] { timer_fired(); });
    connect(arr_, &QAbstractButton::clicked, this, [this] { step(+1); });
    connect(aba_, &QAbstractButton::clicked, this, [this] { step(-1); });

    setFixedHeight(Box_Height);
    setMinimumWidth(Arrow_Width + 8);
    resize(box_width_ + Arrow_Width, Box_Height);
    // A hidden widget gets its resize event only when it is shown, so the parts are placed here
    // for callers that ask earlier.
    place_parts();
}

void Spin_Entry::Enabled(bool enabled) {
    setEnabled(enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

QSize Spin_Entry::sizeHint() const {
    return {box_width_ + Arrow_Width, Box_Height};
}

int Spin_Entry::held_delay(int seconds) {
    if (seconds < 0) return 1;
    return std::min(seconds, 10);
}

// Expects seconds that have been through held_delay. With 0 the interval is 0 as well, so a
// derived entry must not start the timer then, or it would fire at once.
void Spin_Entry::set_commit_delay(int seconds) {
    timer1_->setInterval(seconds * 1000);
    if (seconds == 0) timer1_->stop();
}

std::int64_t Spin_Entry::held_assignment(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

// Only the limit ahead is applied: with a maximum of 10, a value of 12 steps down to 11, but a
// step up brings it to 10.
std::int64_t Spin_Entry::stepped(std::int64_t value, int delta, std::int64_t min,
                                 std::int64_t max) {
    value += delta;
    if (delta > 0 && value > max) value = max;
    if (delta < 0 && value < min) value = min;
    return value;
}

double Spin_Entry::held_typed(double x, double min, double max) {
    // Written as a negation so that a NaN, which fails every comparison, becomes `min` too.
    if (!(x >= min)) x = min;
    if (x > max) x = max;
    return x;
}

void Spin_Entry::set_tooltips(const QString& text) {
    text1_->setToolTip(text);
    arr_->setToolTip(text);
    aba_->setToolTip(text);
}

bool Spin_Entry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text1_) {
        if (event->type() == QEvent::FocusIn) {
            focus_entered();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                focus_left();
        }
    }
    // The event is only watched, not consumed: the box still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

void Spin_Entry::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_parts();
}

void Spin_Entry::place_parts() {
    const int box_width = std::max(1, width() - Arrow_Width);
    text1_->setGeometry(0, 0, box_width, Box_Height);
    arr_->move(box_width, 0);
    aba_->move(box_width, Arrow_Height);
}

QString general_number(double x) {
    if (x == 0) x = 0; // no "-0"
    QLocale locale;
    // Grouping must stay out, since leading_number would read a grouped "1.234" back as a little
    // over one.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    return locale.toString(x, 'g', 15);
}

} // namespace common
