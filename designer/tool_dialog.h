#pragma once

#include <QColor>
#include <QDialog>
#include <QSize>

namespace designer {

// The designer's tool windows that work beside the design (colour harmony, lettering): a tool
// window of fixed size with a close box only and no task-bar entry, its ground shaded from
// `top` down to `bottom`, centred on the screen the first time it shows. It sees every key before
// its controls: Esc closes it as its close box does, and Ctrl+Alt+L starts the language editor.
class Tool_Dialog : public QDialog {
    Q_OBJECT
protected:
    Tool_Dialog(QSize size, QColor top, QColor bottom, QWidget* parent);

    // Runs once, when the window first shows, after it has been centred.
    virtual void First_Shown() {}

    void showEvent(QShowEvent* event) override;

private:
    bool shown_ = false;
};

} // namespace designer
