#pragma once

#include "common/idioma.h"

#include <QDialog>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace clothsmith {

// Form_Tejido, the dialog that asks for the name of a new fabric. Its accept refuses an empty
// name, one with "/", "\" or "?", and the name of a fabric that was there when the dialog opened
// (in any letter case); otherwise it writes the fresh fabric file, makes it the program's current
// fabric, unticks the editor's lock box and closes. Cancel, Esc and the close box change nothing.
class Form_Tejido : public QDialog {
    Q_OBJECT
public:
    // `lock_box` is the editor's lock check box, unticked when a fabric is created; it may be
    // null.
    explicit Form_Tejido(QAbstractButton* lock_box = nullptr, QWidget* parent = nullptr);

    // Command4 and Enter.
    void Command4_Click();
    // True once a fabric has been created.
    bool created() const { return created_; }
    // The fabric files present when the dialog opened: the ones its duplicate test looks at.
    int File_Count() const { return static_cast<int>(files_.size()); }

    QLabel* Label1;
    QLineEdit* Text1;
    QAbstractButton* Command3; // cancel
    QAbstractButton* Command4; // create
    common::Idioma Idioma;

private:
    void refuse(const QString& text, int title);

    QAbstractButton* lock_box_;
    QStringList files_;
    bool created_ = false;
};

} // namespace clothsmith
