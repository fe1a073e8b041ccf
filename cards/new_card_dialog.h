#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QPixmap>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace chartsmith {

// The small dialog that names a new colour card. Its accept (New_Card) checks the name, creates
// the card's file with the header of a new, unlocked card and no colours, and hands the name back
// in Card.Selected_Card; the dialog then ends accepted. Cancel (or Esc) creates nothing.
class Form_paleta : public QDialog {
    Q_OBJECT
public:
    static constexpr int Name_Width = 32;

    explicit Form_paleta(QWidget* parent = nullptr);

    void New_Card();

    QLabel* Label1;
    QLineEdit* Text1;
    QAbstractButton* Command3;
    QAbstractButton* Command4;
    common::Idioma Idioma;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
    QStringList cards_at_load_; // the card files counted when the dialog loaded
};

} // namespace chartsmith
