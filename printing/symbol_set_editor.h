#pragma once

#include "common/idioma.h"
#include "printing/symbol_table.h"

#include <QDialog>
#include <array>

class QLabel;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace printing {

class Symbol_Grid;
class Colour_Box;

// The symbol-set editor: the 126 picture symbols or the 126 letters of one half of the font, a
// column of seven of the design's colours with their symbols, and drag and drop from the grid
// onto a colour to give it that symbol (the colour that had it takes the old one). The letter
// font, the set the pages print and every change are saved at once.
class CHR25 : public QDialog {
    Q_OBJECT
public:
    explicit CHR25(QWidget* parent = nullptr);

    // Dropping tile `n` (1..126) of the set shown on colour box `k` (0..6).
    void Drop_On_Colour_Box(int k, int n);
    void Show_Picture_Set();
    void Show_Character_Set();
    void Show_Colour_Column();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // The tab chosen: 0 pictures, 1 letters.
    void Tab_Click(int tab);

    const Symbol_Table& table() const { return table_; }
    // The colour box k shows colour VScroll1 + k + 1.
    int colour_of_box(int k) const;
    // The code letter tile n stands for in the half of the font shown.
    int letter_code(int n) const;
    bool letters_shown() const;

    QTabWidget* SSTab1;
    QToolButton* Command1;
    QToolButton* Command2;
    QToolButton* Command3;
    QLabel* Label1;
    std::array<QRadioButton*, 2> Option1{};
    Symbol_Grid* Picture2;
    std::array<Colour_Box*, 7> PictureSS{};
    QScrollBar* VScroll1;
    common::Idioma Idioma1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol_Table table_;
};

} // namespace printing
