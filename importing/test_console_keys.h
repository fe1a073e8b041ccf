#pragma once

namespace zaduduzi {

// Tests that run the real program (with SUITE_TEST_CONSOLE=1) press keys through its standard
// input: each line "key Escape" (or another Qt key name) is pressed and let go in the active
// window, or in the visible window shown last when none is active. Without the test console
// nothing is read.
void listen_for_test_keys();

} // namespace zaduduzi
