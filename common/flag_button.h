#pragma once

#include <QAbstractButton>

namespace common {

// One flag of a language chooser (the designer's, doruva's start and editor windows): an option
// button drawn as a picture button with the language's flag, raised while up and sunken while it
// is the chosen or the pressed one, showing the flag's grey version while disabled. A double
// click comes after the click of its first press, as one more signal.
class Flag_Button : public QAbstractButton {
    Q_OBJECT
public:
    // `size` is the button's size as its window places it.
    Flag_Button(int language, QSize size, QWidget* parent = nullptr);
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
    QSize size_;
    QRect flag_area_;
};

} // namespace common
