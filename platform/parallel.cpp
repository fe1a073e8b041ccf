#include "platform/parallel.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <latch>
#include <vector>

namespace platform {

int parallel_parts(int most) {
    return std::clamp(QThread::idealThreadCount(), 1, std::max(most, 1));
}

void run_parts(int parts, const std::function<void(int)>& part) {
    if (parts <= 1) {
        if (parts == 1) part(0);
        return;
    }
    std::latch ended(parts - 1);
    std::vector<int> left_over;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int i = 1; i < parts; ++i) {
        const bool started = pool->tryStart([&part, &ended, i] {
            part(i);
            ended.count_down();
        });
        if (!started) left_over.push_back(i);
    }
    part(0);
    for (const int i : left_over) {
        part(i);
        ended.count_down();
    }
    ended.wait();
}

} // namespace platform
