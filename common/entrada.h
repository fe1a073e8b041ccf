#pragma once

#include "common/spin_entry.h"
#include "platform/components.h"

#include <cstdint>

namespace common {

// The numeric entry of the dialogs: a box for a whole number with an up and a down arrow at its
// right. The arrows step the value within Min..Max; a typed number is committed Time seconds
// after the last change (2 by default) and when the focus leaves the control, brought into the
// range, and announced with Click.
// Properties are read with Name() and assigned with Name(value).
class Entrada : public Spin_Entry, public platform::Persistent_Control {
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

    // The same tooltip on the box and both arrows.
    void MYTOOLTILTEXT(const QString& Texto);

    void InitProperties() override;
    void ReadProperties(const platform::Property_Bag& bag) override;
    void WriteProperties(platform::Property_Bag& bag) const override;

    // Click follows every commit and every arrow press.
    bool commit_pending() const;
    int commit_delay_ms() const;

protected:
    void showEvent(QShowEvent* event) override;
    void step(int delta) override;
    void text_changed() override;
    void timer_fired() override;
    void focus_entered() override;
    void focus_left() override;

private:
    void commit(bool timer_fired);
    void show_value();

    std::int16_t min_ = 0;
    std::int16_t max_ = 10;
    std::int16_t value_ = 5;
    std::int16_t time_ = 2;
    bool typing_ = false;
    bool committing_ = false;
};

} // namespace common
