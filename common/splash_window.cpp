/*
 * Shows a frameless window for a set time, then calls Hand_Over once and closes. The first show
 * prepares the window and starts the wait, and the first activation after that starts it afresh.
 * The timer, a click and a key all lead to end_wait. Two flags steer this: while held_ is set no
 * event starts the timer, and once ended_ is set nothing does.
 */
#include "splash_window.h"

#include "common/program_start.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace common {

namespace {

int delay_for_tests(int delay_ms) {
    bool ok = false;
    const int override_ms = qEnvironmentVariableIntValue("SUITE_TEST_SPLASH_DELAY_MS", &ok);
    // An unset, unreadable or negative value leaves the delay as it is; 0 is a valid override and
    // ends the wait as soon as events are handled.
    return ok && override_ms >= 0 ? override_ms : delay_ms;
}

} // namespace

Splash_Window::Splash_Window(const Behaviour& behaviour, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), timer_(new QTimer(this)),
      delay_ms_(delay_for_tests(behaviour.delay_ms)), behaviour_(behaviour) {
    timer_->setSingleShot(true);
    // The whole delay, never the few per cent early a coarse timer may fire.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(delay_ms_);
    connect(timer_, &QTimer::timeout, this, &Splash_Window::end_wait);
    if (behaviour_.keys_end_wait != Keys::None) setFocusPolicy(Qt::StrongFocus);
}

Splash_Window::~Splash_Window() = default;

void Splash_Window::set_fixed_size(int width, int height) {
    setFixedSize(width, height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(width / 2, height / 2));
}

void Splash_Window::set_picture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QLabel* Splash_Window::add_line(const Splash_Line& line) {
    auto* label = new QLabel(this);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, line.colour);
    label->setPalette(palette);
    label->setFont(line.font);
    label->setAlignment(line.alignment);
    label->setWordWrap(line.word_wrap);
    // A line without a place is placed once its text is known.
    if (!line.place.isNull()) label->setGeometry(line.place);
    return label;
}

// With "Version", a blank and 2.1.7 this gives "Version 2.1.7". The first two are joined on
// outside the pattern, so a "%1" in them is left alone.
QString Splash_Window::version_text(const QString& text0, const QString& separator,
                                    const platform::program::Version& version) {
    return text0 + separator +
           QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

// Lifts a hold and counts the whole delay again, not what was left of it.
void Splash_Window::restart_delay() {
    held_ = false;
    if (!ended_) timer_->start(delay_ms_);
}

void Splash_Window::hold_delay() {
    held_ = true;
    timer_->stop();
}

void Splash_Window::end_wait() {
    if (ended_) return;
    // Set before Hand_Over, so that a click, key or timeout handled while it runs cannot hand over
    // a second time.
    ended_ = true;
    timer_->stop();
    Hand_Over();
    close();
}

bool Splash_Window::event(QEvent* event) {
    // The delay counts from the moment the splash becomes the active window; later activations
    // (the user coming back from another program) leave it running.
    if (event->type() == QEvent::WindowActivate && !activated_ && prepared_) {
        activated_ = true;
        if (!held_ && !ended_) timer_->start(delay_ms_);
    }
    return QWidget::event(event);
}

void Splash_Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (prepared_) return;
    // Set before Prepare, so a window shown again is not prepared twice.
    prepared_ = true;
    test_report(QStringLiteral("splash shown"));
    Prepare();
    // Prepare may have held the delay or ended the wait, hence both checks. Starting here also
    // covers a splash that never becomes active.
    if (!held_ && !ended_) timer_->start(delay_ms_);
}

void Splash_Window::mouseReleaseEvent(QMouseEvent* event) {
    // A click that a label or picture passed on to the window is not a click on its surface.
    const QPoint at = event->position().toPoint();
    // A button pressed on the splash may be released outside it; that does not count.
    if (behaviour_.click_ends_wait && rect().contains(at) && !childAt(at)) {
        end_wait();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Splash_Window::keyPressEvent(QKeyEvent* event) {
    // With Typing, a letter ends the wait, but Shift or an arrow key carries no text and is passed
    // on.
    const bool ends = behaviour_.keys_end_wait == Keys::Any ||
                      (behaviour_.keys_end_wait == Keys::Typing && !event->text().isEmpty());
    if (ends) {
        end_wait();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Splash_Window::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
    else
        p.fillRect(rect(), palette().window());
}

} // namespace common
