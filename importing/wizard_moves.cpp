#include "importing/wizard_moves.h"

namespace zaduduzi {

void Open_New_Step1() {}

void Open_Step2() {}

} // namespace zaduduzi
