#include "platform/parallel.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

inline void pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// One piece of work split into parts, on its caller's stack while the call lasts.
struct Job {
    const std::function<void(int)>* part = nullptr;
    int parts = 0;
    std::atomic<int> next{1}; // part 0 is the caller's
    std::atomic<int> done{0};

    // Runs the parts left, one after another, until none is.
    void run_left() {
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < parts;) {
            (*part)(i);
            done.fetch_add(1, std::memory_order_release);
        }
    }
};

// Threads of our own that wait for parts. A sleeping thread takes a tenth of a millisecond or
// more to wake on a virtual machine, about as long as a whole redraw: after a piece of work a
// thread keeps watching for the next one for a while before it sleeps, so work that comes in
// quick succession (a redraw after a redraw, the phases of a load) starts on every processor at
// once. The caller takes parts too, so a thread slow to come only leaves it more of them.
class Workers {
public:
    explicit Workers(int threads) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { loop(); });
    }
    ~Workers() {
        {
            std::lock_guard lock(sleep_);
            stop_.store(true);
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // False when another call holds the threads (a part splitting its own work again, or a call
    // from another thread meanwhile): its caller runs the parts itself.
    bool run(int parts, const std::function<void(int)>& part) {
        bool idle = false;
        if (!busy_.compare_exchange_strong(idle, true)) return false;
        Job job;
        job.part = &part;
        job.parts = parts;
        current_.store(&job);
        generation_.fetch_add(1);
        if (sleepers_.load() > 0) {
            // Taking the lock puts the new generation before any sleeper's last look at it.
            { std::lock_guard lock(sleep_); }
            wake_.notify_all();
        }
        part(0);
        job.done.fetch_add(1, std::memory_order_release);
        job.run_left();
        while (job.done.load(std::memory_order_acquire) < parts) pause();
        // No thread still holds the job once it is gone from current_ and none is looking.
        current_.store(nullptr);
        while (looking_.load() != 0) pause();
        busy_.store(false);
        return true;
    }

private:
    static constexpr auto Watch = std::chrono::milliseconds(1);

    void loop() {
        std::uint64_t seen = generation_.load();
        for (;;) {
            const auto until = std::chrono::steady_clock::now() + Watch;
            std::uint64_t now = seen;
            for (int spins = 0; (now = generation_.load()) == seen && !stop_.load(); ++spins) {
                pause();
                if (spins % 64 == 0 && std::chrono::steady_clock::now() > until) break;
            }
            if (now == seen) {
                std::unique_lock lock(sleep_);
                sleepers_.fetch_add(1);
                wake_.wait(lock, [&] { return stop_.load() || generation_.load() != seen; });
                sleepers_.fetch_sub(1);
                if (stop_.load()) return;
                now = generation_.load();
            }
            if (stop_.load()) return;
            seen = now;
            looking_.fetch_add(1);
            if (Job* job = current_.load()) job->run_left();
            looking_.fetch_sub(1);
        }
    }

    std::vector<std::thread> threads_;
    std::atomic<bool> busy_{false};
    std::atomic<Job*> current_{nullptr};
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<int> looking_{0}; // threads between reading current_ and leaving its job
    std::mutex sleep_;
    std::condition_variable wake_;
    std::atomic<int> sleepers_{0};
    std::atomic<bool> stop_{false};
};

// The most threads of our own: the callers ask for a few parts only.
constexpr int Most_Workers = 7;

Workers& workers() {
    static Workers w(std::clamp(QThread::idealThreadCount() - 1, 0, Most_Workers));
    return w;
}

} // namespace

int parallel_parts(int most) {
    return std::clamp(QThread::idealThreadCount(), 1, std::max(most, 1));
}

void run_parts(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) return;
    if (parts == 1 || !workers().run(parts, part))
        for (int i = 0; i < parts; ++i) part(i);
}

} // namespace platform
