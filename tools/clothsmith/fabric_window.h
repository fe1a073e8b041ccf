#pragma once

#include "common/idioma.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QScrollBar;
class QTimer;

namespace common {
class Card_Colour_Sample;
}

namespace clothsmith {

class Entrada_INT;

// Nuevos, the fabric library editor: the list of fabrics on the left with the open, save, delete,
// new and lock buttons under it, the fields of the open fabric on the right. A fabric is opened
// from the list, edited in the fields and saved into the fabric chosen in the list; a locked
// fabric can be looked at but not edited, saved over or deleted. It works on the program-wide
// state of fabric_library.h, which the new-fabric dialog shares.
//
// Building the window runs its load: texts, the list, the four number boxes and the fabric named
// on the command line. Its fields are disabled when it first shows and whenever it is active again
// after the new-fabric dialog; opening a fabric enables them.
class Nuevos : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 604;
    static constexpr int Height = 416;
    static constexpr int Blink_Interval_Ms = 300;

    explicit Nuevos(QWidget* parent = nullptr);
    ~Nuevos() override;

    // Reads the fabric's lock and shows the window's own pointer while it is locked (the arrow
    // otherwise). A missing or damaged file is not locked.
    bool Tela_Bloqueada(const QString& name);

    // The commands of the buttons and the list, as their clicks run them.
    void List1_Click(QListWidgetItem* item);
    void List1_DblClick(QListWidgetItem* item);
    void B_Abre_Click();
    void B_Guarda_Click();
    void B_TelaMAS_Click();
    void B_TelaMENOS_Click();

    void Load_Texts();
    void List_Fabrics();
    void Show_Fabric();
    void Take_Fabric();
    void Enable_Fields();
    void Disable_Fields();
    void Show_Sample_Colour();

    // One tick of the lock blink.
    void Timer1_Timer();
    int Lock_Blink_State() const { return lock_blink_state_; }
    // Whether the lock picture shows the closed lock.
    bool Lock_Picture_Locked() const { return lock_picture_locked_; }
    // The colour the sample shows.
    QColor Sample_Colour() const;
    // Whether the window's own pointer is showing.
    bool Locked_Pointer_Shown() const;

    QListWidget* List1;
    QLineEdit* Text1; // Materia_prima
    QLineEdit* Text2; // Fabricante
    QLineEdit* Text3; // Nombre, never editable
    QPlainTextEdit* Text4;
    Entrada_INT* Puntos_c;
    Entrada_INT* Cm_p;
    Entrada_INT* Mancho;
    Entrada_INT* Mlargo;
    QLineEdit* Rojo;
    QLineEdit* Verde;
    QLineEdit* Azul;
    QScrollBar* Barra_R;
    QScrollBar* Barra_G;
    QScrollBar* Barra_B;
    common::Card_Colour_Sample* Muestra_Color;
    QAbstractButton* B_Abre;
    QAbstractButton* B_Guarda;
    QAbstractButton* B_TelaMENOS;
    QAbstractButton* B_TelaMAS;
    QAbstractButton* B_BLoqueo;
    QLabel* Image1;
    QTimer* Timer1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    common::Idioma Idioma;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void Form_Load();
    void Activate();
    void open_command_line_fabric(const QString& path);
    void lock_box_toggled(bool locked);
    void colour_text_changed(QLineEdit* box, QScrollBar* bar);
    void colour_bar_changed(QLineEdit* box, QScrollBar* bar);
    void leave_text(QObject* field);
    void number_box_committed(Entrada_INT* box);
    void remember_numbers();
    void show_lock_picture(bool locked);
    bool Read_Fabric(const QString& name);
    bool Write_Fabric(const QString& name);
    bool ask(const QString& text, int title) const;
    void tell_file_error(int text, const QString& name) const;

    int lock_blink_state_ = 0;
    bool lock_picture_locked_ = false;
    bool shown_before_ = false;
    bool mouse_in_list_ = false;
    bool filling_list_ = false;
    // The values the number boxes showed last, to tell a committed change from a mere visit.
    std::int32_t shown_numbers_[4] = {};
};

} // namespace clothsmith
