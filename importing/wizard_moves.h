#pragma once

// The moves between the windows of the import wizard.
namespace zaduduzi {

// A new step 1 window, in its first state, loads and is shown.
void Open_New_Step1();

// Step 1's accept goes on to step 2: the step 2 window loads (reading the accepted picture) and
// is shown.
void Open_Step2();

} // namespace zaduduzi
