#pragma once

#include <functional>

// The moves between the windows of the import wizard.
namespace zaduduzi {

class Importa_paso_1;

// A new step 1 window, in its first state, loaded but not shown yet (it deletes itself when it
// closes).
Importa_paso_1* Create_Step1();
// A new step 1 window loads and is shown.
void Open_New_Step1();
// The step 1 window open now, or nullptr.
Importa_paso_1* Current_Step1();

// Step 1's accept goes on to step 2: the step 2 window loads (reading the accepted picture) and
// is shown.
void Open_Step2();
// What Open_Step2 runs; tests put their own in (nullptr restores the step 2 window).
void Set_Step2_Opener(std::function<void()> opener);

} // namespace zaduduzi
