#include "platform/parallel.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(Parallel, EveryPartRunsOnceAndTheCallWaitsForAll) {
    for (const int parts : {0, 1, 2, 7, 64}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
        platform::run_parts(parts, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
        for (int i = 0; i < parts; ++i)
            EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << parts << " parts, part " << i;
    }
}

// Calls in quick succession, from two threads at once: each call runs each of its own parts
// once, on the calling thread first, and has them all ended when it returns.
TEST(Parallel, CallsInQuickSuccessionFromTwoThreads) {
    const auto calls = [](int seed) {
        for (int call = 0; call < 2000; ++call) {
            const int parts = 2 + (seed + call) % 6;
            std::vector<int> runs(static_cast<std::size_t>(parts), 0); // each written by one part
            const std::thread::id caller = std::this_thread::get_id();
            bool first_on_caller = false;
            platform::run_parts(parts, [&](int i) {
                ++runs[static_cast<std::size_t>(i)];
                if (i == 0) first_on_caller = std::this_thread::get_id() == caller;
            });
            EXPECT_TRUE(first_on_caller);
            for (int i = 0; i < parts; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1);
        }
    };
    std::thread other(calls, 1);
    calls(0);
    other.join();
}

TEST(Parallel, PartsSplittingAgainFinishWhileTheThreadsAreHeld) {
    // More outer parts than processors, each splitting its own work again while the outer call
    // holds the threads: the inner parts run on the thread that asked for them.
    const int outer = QThread::idealThreadCount() + 2;
    std::atomic<int> inner_runs = 0;
    platform::run_parts(outer, [&](int) { platform::run_parts(4, [&](int) { ++inner_runs; }); });
    EXPECT_EQ(inner_runs.load(), outer * 4);
}

TEST(Parallel, PartsAreAtLeastOneAndAtMostAsked) {
    EXPECT_EQ(platform::parallel_parts(1), 1);
    EXPECT_EQ(platform::parallel_parts(0), 1);
    EXPECT_GE(platform::parallel_parts(4), 1);
    EXPECT_LE(platform::parallel_parts(4), 4);
}

} // namespace
