#pragma once

#include "common/idioma.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace common {
class Flag_Button;
}

namespace doruva {

// doruva's working window: the language files of one language (one per program of the suite),
// the texts 0 to 500 of the file chosen, a box to change one of them, export to and import from
// the file's text exchange file, which languages the designer's chooser offers, and the
// maintenance commands that delete sections of the settings store. Language files are read and
// written only through Idioma1. Closing it ends the program.
class Doruva : public QWidget {
    Q_OBJECT
public:
    static constexpr int Languages = 12;

    explicit Doruva(QWidget* parent = nullptr);

    // The window's load, run again after a maintenance command that deletes "Idioma": its texts
    // in the current language, that language pressed, the offered languages ticked.
    void Form_Load();
    void Load_Texts();
    // 501 texts of the chosen file; a text the file lacks is listed, and stored, as its
    // placeholder.
    void Fill_List();

    // The controls' handlers, also called by tests.
    void Option1_Click(int language);
    void ENABLEIDI_Click(int language);
    void File1_DblClick(const QString& name);
    void List1_Click(int row);
    void List1_DblClick(int row);
    void Command1_Click(); // store the edited text
    void Command2_Click(); // export
    void Command3_Click(); // import
    void Command4_Click(); // maintenance commands

    QListWidget* File1;
    std::array<common::Flag_Button*, Languages> Option1{};
    std::array<QCheckBox*, Languages> ENABLEIDI{};
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QToolButton* Command4;
    QLabel* Label1;
    QListWidget* List1;
    QLineEdit* Text1;
    common::Idioma Idioma1;

    std::int16_t Edit_Language = 0;
    QString Edit_File_Name;
    std::int16_t Edit_Text_Number = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh_file_list();
};

} // namespace doruva
