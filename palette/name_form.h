#pragma once

#include <QDialog>

class QAbstractButton;
class QLineEdit;

namespace palette {

class Palette_Table;

// The small form that edits the name and maker of one colour (the code stays as it is). Only its
// accept button stores; closing it any other way changes nothing.
class Name_Form : public QDialog {
    Q_OBJECT
public:
    static constexpr int Box_Length = 35;

    Name_Form(Palette_Table& table, int slot, QWidget* parent = nullptr);

    QLineEdit* name_box() const { return name_; }
    QLineEdit* maker_box() const { return maker_; }
    QAbstractButton* accept_button() const { return accept_; }

private:
    void store();

    Palette_Table& table_;
    int slot_;
    QLineEdit* name_;
    QLineEdit* maker_;
    QAbstractButton* accept_;
};

} // namespace palette
