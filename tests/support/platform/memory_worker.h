#pragma once

#include <deque>
#include <utility>

#include "platform/worker.h"

namespace tl {

// Does each job at once, on the caller's thread, unless the test holds the jobs back to see what the frame does
// meanwhile.
class MemoryWorker : public Worker {
public:
    void Give(std::function<void()> job) override {
        held_.push_back(std::move(job));
        if (!holdsJobs) DoHeldJobs();
    }

    void Finish() override { DoHeldJobs(); }

    void DoHeldJobs() {
        while (DoNextJob()) {
        }
    }

    // False when none was held. A job given meanwhile waits behind the others.
    bool DoNextJob() {
        if (held_.empty()) return false;
        const std::function<void()> job = std::move(held_.front());
        held_.pop_front();
        job();
        return true;
    }

    bool holdsJobs = false;

private:
    std::deque<std::function<void()>> held_;
};

}  // namespace tl
