#pragma once

#include <functional>

namespace platform {

// Work that reads much and writes apart (a picture's rows, a file's records by column) can be
// split over the processors: at most `most` parts, never more than the processors there are,
// and 1 on a single processor.
int parallel_parts(int most);

// Runs part(0) to part(parts - 1) at once and returns when all have ended. Part 0 runs on the
// calling thread; each other part on one of the threads kept for this, or on the calling thread
// after part 0 when they come late or another call holds them (a call from inside another part
// among them), so a call never waits on itself. Parts must not throw.
void run_parts(int parts, const std::function<void(int)>& part);

} // namespace platform
