#pragma once

#include "platform/components.h"

#include <QStringView>
#include <QWidget>
#include <cstdint>

class QAbstractButton;
class QLineEdit;
class QTimer;

namespace common {

// The leading number of a typed text: blanks are skipped, an optional sign, digits with one
// decimal point ("." or the user's decimal separator) and an optional exponent; reading stops at
// the first character that cannot continue the number. A text without a leading number reads 0.
double leading_number(QStringView text);

// The numeric entry of the dialogs: a box for a whole number with an up and a down arrow at its
// right. The arrows step the value within Min..Max; a typed number is committed Time seconds
// after the last change (2 by default) and when the focus leaves the control, brought into the
// range, and announced with Click.
// Properties are read with Name() and assigned with Name(value).
class Entrada : public QWidget, public platform::Persistent_Control {
    Q_OBJECT

public:
    explicit Entrada(QWidget* parent = nullptr);

    // Min and Max are only stored; Value is not brought into the new range.
    std::int16_t Min() const { return min_; }
    void Min(int value);
    std::int16_t Max() const { return max_; }
    void Max(int value);
    // Held to Max, then to Min (so Min wins when Min > Max); shown in the box; raises no Click.
    std::int16_t Value() const { return value_; }
    void Value(int value);
    // Seconds of the commit delay, 0..10 (a negative value gives 1); 0 means no timed commit.
    std::int16_t Time() const { return time_; }
    void Time(int seconds);
    // The control's own state; assigning it enables or disables box and arrows too.
    bool Enabled() const { return isEnabled(); }
    void Enabled(bool enabled);

    // The same tooltip on the box and both arrows.
    void MYTOOLTILTEXT(const QString& Texto);

    void InitProperties() override;
    void ReadProperties(const platform::Property_Bag& bag) override;
    void WriteProperties(platform::Property_Bag& bag) const override;

    QSize sizeHint() const override;

    // The parts, for hosts that place focus and for tests.
    QLineEdit* box() const { return text1_; }
    QAbstractButton* up_arrow() const { return arr_; }
    QAbstractButton* down_arrow() const { return aba_; }
    bool commit_pending() const;
    int commit_delay_ms() const;

Q_SIGNALS:
    // After every commit and every arrow press.
    void Click();
    // An assignment changed a persisted property.
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void step(int delta);
    void commit(bool timer_fired);
    void on_text_changed();
    void show_value();
    void place_parts();

    QLineEdit* text1_;
    QAbstractButton* arr_;
    QAbstractButton* aba_;
    QTimer* timer1_;
    std::int16_t min_ = 0;
    std::int16_t max_ = 10;
    std::int16_t value_ = 5;
    std::int16_t time_ = 2;
    bool typing_ = false;
    bool committing_ = false;
};

} // namespace common
