#pragma once

#include "common/idioma.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>

class QAbstractButton;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QScrollBar;
class QTimer;

namespace common {
class Card_Colour_Sample;
class Card_Swatch;
} // namespace common

namespace chartsmith {

class Muestrario;

// chartsmith's main window: the colour cards of the "paletas" folder, a page of twenty colours of
// the open card with a scroll bar, the selected colour, and the buttons that open, save, lock,
// create and delete cards, add, change and delete colours and open the sample chart. It edits the
// program-wide card (Card in program_state.h); closing it ends the program.
//
// Building the window is its load: it lists the cards and shows an empty page. When it is first
// shown with a command line, it tells the user that no file is opened that way and closes.
class Generador : public QWidget {
    Q_OBJECT
public:
    static constexpr int Colours_Per_Page = 20;
    static constexpr int Colours_Per_Column = 5;
    static constexpr int Blink_Interval_Ms = 150;

    explicit Generador(QWidget* parent = nullptr);
    ~Generador() override;

    // The lock test on the card `Nombre`; the window shows the lock pointer over a locked card
    // and the ordinary one otherwise.
    bool Paleta_Bloqueada(const QString& Nombre);

    // Refills the card list from the "paletas" folder.
    void List_Colour_Cards();
    // Shows the twenty colours from entry start + 1 (start rounded down to a whole column).
    void Show_Card_Page(int start);
    // Removes the colour at `position` and moves the later ones up.
    void Delete_Card_Colour(int position);
    // Enables the page and the colour and lock buttons.
    void Enable_Card_Controls();

    // The language text `number` of the window.
    QString text(int number) const;
    // The open sample chart, if any.
    Muestrario* sample_chart() const;
    bool blink_state() const { return blink_; }

    QLabel* Label3;
    QListWidget* List1;
    QLabel* Label4;
    QWidget* Picture1;
    std::array<common::Card_Swatch*, Colours_Per_Page> Label_color{};
    QScrollBar* scroll;
    common::Card_Colour_Sample* Shape1;
    QLabel* Label2;
    QLabel* Label1;
    QTimer* flash_timer;
    QAbstractButton* Abre_paleta;
    QAbstractButton* Guarda_paleta;
    QAbstractButton* Command4;
    QAbstractButton* Command5;
    QAbstractButton* Bloqueo;
    QAbstractButton* Command6;
    QAbstractButton* Command3;
    QAbstractButton* Command2;
    QAbstractButton* Command1;
    common::Idioma Idioma;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Load_Texts();
    void Check_Command_Line();
    void Page_Rule();
    void Show_Selected_Colour();
    void Label_color_Click(int i);
    void flash_timer_Timer();

    void List1_Click(QListWidgetItem* item);
    void List1_DblClick(QListWidgetItem* item);
    void Abre_paleta_Click();
    void Guarda_paleta_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void After_Colour_Dialog();

    QPixmap background_;
    bool blink_ = false;
    bool command_line_checked_ = false;
    bool double_clicked_ = false;
    QPointer<Muestrario> chart_;
};

} // namespace chartsmith
