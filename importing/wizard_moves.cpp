/*
 * Remembers the step 1 window created last and opens step 2 for it, or runs a replacement function
 * when one is set.
 */
#include "importing/wizard_moves.h"

#include "importing/step1_window.h"
#include "importing/step2_window.h"

#include <QPointer>

namespace zaduduzi {

namespace {

// Becomes null by itself when the window is deleted, so Current_Step1() returns no dangling
// pointer.
QPointer<Importa_paso_1> current_step1;
std::function<void()> step2_opener;

} // namespace

Importa_paso_1* Create_Step1() {
    auto* window = new Importa_paso_1;
    current_step1 = window;
    return window;
}

void Open_New_Step1() {
    Create_Step1()->show();
}

Importa_paso_1* Current_Step1() {
    return current_step1;
}

void Open_Step2() {
    if (step2_opener)
        step2_opener();
    else
        open_step2(current_step1);
}

void Set_Step2_Opener(std::function<void()> opener) {
    step2_opener = std::move(opener);
}

} // namespace zaduduzi
