#pragma once

#include "common/idioma.h"

#include <QAbstractButton>
#include <QDialog>
#include <array>

namespace designer {

// Whether language n (0..11) is offered: key n of section "Idioma", kept by the language editor
// doruva ("1" offered, "0" not); without the key languages 0, 3, 5 and 9 are offered.
bool language_offered(int language);

// One flag of the chooser: a picture-style option button, sunken while it is the chosen one,
// showing its flag's grey version while disabled.
class Flag_Button : public QAbstractButton {
    Q_OBJECT
public:
    Flag_Button(int language, QWidget* parent = nullptr);
    int language() const { return language_; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int language_;
};

// The language chooser the designer's splash opens from its flag: twelve flags, one per language;
// a click makes that language the current one of every program of the suite, a double click also
// closes the window. Only the languages doruva offers can be clicked. Its effect is the setting
// "Actual" of section "Idioma"; it is shown modally with exec().
class ID_SELECT : public QDialog {
    Q_OBJECT
public:
    explicit ID_SELECT(QWidget* parent = nullptr);

    void Load_Texts();

    std::array<Flag_Button*, 12> Option1{};
    common::Idioma Idioma1;

private:
    void Option1_Click(int index);
};

} // namespace designer
