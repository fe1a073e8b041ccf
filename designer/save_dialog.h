#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace common {
class Barra;
}

namespace designer {

class Cvd;

// The design writer as the save dialog calls it: writes the open design to `Path`, showing its
// progress on `Barra`, and returns false when the file could not be written. The main window
// hands Save_Design_File over its Pantalla and Paletero.
using Design_Writer = std::function<bool(const QString& Path, common::Barra* Barra)>;

// The notes box holds at most this many characters as the header stores them.
inline constexpr int Notes_Limit = 254;
// The longest extra line that can be typed.
inline constexpr int Extra_Limit = 30;

// True when a file name ends in ".cvd" in any letter case: the only names a design is saved under.
bool Is_Design_File_Name(const QString& name);

// The notes between the box and the header: the header keeps line breaks as carriage return and
// line feed, the box as line feeds.
QString Notes_For_Header(const QString& box_text);
QString Notes_For_Box(const QString& header_text);
// The longest beginning of `box_text` whose header form holds at most `limit` characters.
QString Fit_Notes(const QString& box_text, int limit = Notes_Limit);

// The save dialog: the design's title, author, notes and extra line, today's date, and the two
// ways to write the design: into the current design file (save, Enter, Ctrl+S) or into a file
// chosen in the save file dialog (save as, Ctrl+U). Opened modally by the main window, fresh each
// time; it edits Current_Header and sets Design_Saved, Design_Path, Design_File_Title and the
// setting "Open_InitDir". It closes itself after every write, successful or not; Esc closes it
// without writing.
class Guarda : public QDialog {
    Q_OBJECT

public:
    explicit Guarda(Design_Writer writer, QWidget* parent = nullptr);
    ~Guarda() override;

    // Save: writes into Design_Path; without a current design file, save as instead.
    void Command1_Click();
    // Save as: asks for the file, refuses a name that is not a design file's, then writes.
    void Command2_Click();
    // The boxes into Current_Header, with today's date.
    void Collect_Design_Info();

    // The controls, for the tests.
    QLineEdit* Text2 = nullptr; // title
    QLineEdit* Text1 = nullptr; // author
    QPlainTextEdit* Notas = nullptr;
    QLineEdit* Text5 = nullptr; // extra line
    QLabel* Label1 = nullptr;   // today's date
    common::Barra* Barra = nullptr;
    QPushButton* Command1 = nullptr; // save
    QPushButton* Command2 = nullptr; // save as

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load_Texts();
    // Writes the design to Design_Path under the bar caption `caption_text`, then closes.
    void write(int caption_text);
    void keep_notes_within_limit();

    Design_Writer writer_;
    common::Idioma Idioma;
    bool fitting_notes_ = false;
};

// The main window's save command (Guardar, Ctrl+S): the busy pointer on the window, the save
// dialog writing the window's grid and palette, then the arrow again.
void Open_Save_Dialog(Cvd& window);

} // namespace designer
