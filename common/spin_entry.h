#pragma once

#include <QColor>
#include <QFont>
#include <QStringView>
#include <QWidget>
#include <cstdint>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QTimer;

namespace common {

// The leading number of a typed text: blanks are skipped, an optional sign, digits with one
// decimal point ("." or the user's decimal separator) and an optional exponent; reading stops at
// the first character that cannot continue the number. A text without a leading number reads 0.
double leading_number(QStringView text);

// How the arrow keys of a numeric entry look: a raised key that sinks while pressed, with a small
// triangle that points up or down.
struct Arrow_Look {
    QColor face, pressed_face;
    QColor shadow;         // the lower and right edges of a raised key
    QColor pressed_shadow; // the upper and left edges of a pressed key
    double pressed_shift;  // how far the triangle moves down and right while the key is pressed
    double half_width, half_height; // of the triangle
    QColor ink, disabled_ink;       // of the triangle
};

// What the suite's two numeric entries (the dialogs' Entrada and the fabric editor's) are made
// of: a right-aligned box of at most six characters in bold dark blue with an up and a down arrow
// key at its right, a single-shot commit timer, the layout that keeps the control as high as its
// box with the keys at the box's right edge, and the focus of the control as a whole. What the
// keys, the typing, the timer and leaving the control do is each entry's own.
class Spin_Entry : public QWidget {
    Q_OBJECT

public:
    static constexpr int Box_Height = 22;   // 330 twips
    static constexpr int Arrow_Width = 16;  // 240 twips
    static constexpr int Arrow_Height = 10; // 150 twips

    // The control's own state; assigning it enables or disables the box and the keys too.
    bool Enabled() const { return isEnabled(); }
    void Enabled(bool enabled);

    QSize sizeHint() const override;

    // The parts, for hosts that place focus and for tests.
    QLineEdit* box() const { return text1_; }
    QAbstractButton* up_arrow() const { return arr_; }
    QAbstractButton* down_arrow() const { return aba_; }
    QTimer* commit_timer() const { return timer1_; }

Q_SIGNALS:
    // A value was committed, or an arrow key pressed.
    void Click();
    // An assignment changed a persisted property.
    void PropertyChanged(const QString& name);

protected:
    // `box_width` as the entry is placed on a new window; the box's font is `font`, or its own
    // in bold.
    Spin_Entry(int box_width, const std::optional<QFont>& font, const Arrow_Look& look,
               QWidget* parent);

    // A commit delay in seconds as the Time property keeps it: a negative one gives 1, more than
    // 10 gives 10. Setting it sets the timer's interval; 0 switches the timed commit off.
    static int held_delay(int seconds);
    void set_commit_delay(int seconds);
    // A value assigned, held to `max`, then to `min` (so `min` wins when it is above `max`).
    static std::int64_t held_assignment(std::int64_t value, std::int64_t min, std::int64_t max);
    // `value` one step up or down, but not past the limit it moves towards.
    static std::int64_t stepped(std::int64_t value, int delta, std::int64_t min, std::int64_t max);
    // A typed number held to `min`, then to `max` (so `max` wins when `min` is above it).
    static double held_typed(double x, double min, double max);
    // The same tooltip on the box and both keys.
    void set_tooltips(const QString& text);

    // An arrow key pressed: +1 up, -1 down.
    virtual void step(int delta) = 0;
    // The box's text changed, typed or written by the control.
    virtual void text_changed() = 0;
    virtual void timer_fired() = 0;
    // The box took the focus.
    virtual void focus_entered() = 0;
    // The focus went outside the control; a menu or another window taking it for a moment, to
    // hand it back to the box, does not count.
    virtual void focus_left() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_parts();

    int box_width_;
    QLineEdit* text1_;
    QAbstractButton* arr_;
    QAbstractButton* aba_;
    QTimer* timer1_;
};

// A number as the user's locale writes it, without grouping, with as many digits as it needs:
// what leaving an entry leaves in its box.
QString general_number(double x);

} // namespace common
