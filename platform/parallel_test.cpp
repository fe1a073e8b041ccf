#include "platform/parallel.h"

#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>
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

TEST(Parallel, PartsSplittingAgainFinishWhenThePoolIsBusy) {
    // Every pool thread taken by an outer part that splits its own work again: the inner parts
    // that find no free thread run on the thread that asked for them.
    const int outer = QThreadPool::globalInstance()->maxThreadCount() + 2;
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
