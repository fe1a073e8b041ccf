#pragma once

#include <QAbstractButton>

namespace doruva {

// One language of doruva's windows: an option button drawn as a picture button with the
// language's flag, raised while up and sunken while it is the pressed one. A double click comes
// after the click of its first press, as one more signal.
class Flag_Option : public QAbstractButton {
    Q_OBJECT
public:
    Flag_Option(int language, QWidget* parent = nullptr);
    int language() const { return language_; }
    // Where the flag sits, centred; the whole button unless a corner is kept for a check box.
    void set_flag_area(const QRect& area);
    QSize sizeHint() const override;

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int language_;
    QRect flag_area_;
};

} // namespace doruva
