#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace common {
class Entrada;
}

namespace printing {

// The key-page settings: printer, orientation, page font, number of key pages, footer type and
// separator, corner ornaments. Every change is saved at once; closing keeps what was set.
class P1 : public QDialog {
    Q_OBJECT
public:
    explicit P1(QWidget* parent = nullptr);

    void Combo1_Click();
    void Hoja_Click();
    void Command1_Click();
    void Command8_Click();
    void Entrada1_Click();
    void Esquinas_Click(int index);
    void Option10_Click(int index);
    void Text1_Change();

    QComboBox* Combo1;
    QToolButton* Hoja;
    QToolButton* Command1;
    common::Entrada* Entrada1;
    std::array<QToolButton*, 3> Option10{};
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
    std::array<QToolButton*, 6> Esquinas{};
    QToolButton* Command8;
    QWidget* Picture3; // footer sample
    QWidget* Picture1; // page sample
    common::Idioma Idioma1;

    // What the samples show: the footer type and the corner set.
    int footer_shown() const { return footer_; }
    int corners_shown() const { return corners_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool handle_key(QKeyEvent& event);

    int footer_ = -1;
    int corners_ = -1;
};

} // namespace printing
