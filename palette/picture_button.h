#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace palette {

// A button that shows only a picture: one face when up, another when pressed or checked, and the
// up face faded while disabled.
class Picture_Button : public QAbstractButton {
    Q_OBJECT
public:
    Picture_Button(const QPixmap& up, const QPixmap& down, QWidget* parent = nullptr);
    void set_pictures(const QPixmap& up, const QPixmap& down);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap up_;
    QPixmap down_;
};

} // namespace palette
