#pragma once

#include "common/flag_button.h"
#include "common/idioma.h"

#include <QDialog>
#include <array>

namespace designer {

// The language chooser the designer's splash opens from its flag: twelve flags, one per language;
// a click makes that language the current one of every program of the suite, a double click also
// closes the window. Only the languages doruva offers (common::language_offered) can be clicked.
// Its effect is the setting "Actual" of section "Idioma"; it is shown modally with exec().
class ID_SELECT : public QDialog {
    Q_OBJECT
public:
    explicit ID_SELECT(QWidget* parent = nullptr);

    void Load_Texts();

    std::array<common::Flag_Button*, 12> Option1{};
    common::Idioma Idioma1;

private:
    void Option1_Click(int index);
};

} // namespace designer
