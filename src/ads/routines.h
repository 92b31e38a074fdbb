/*
 * Wraps a scheduler so that whatever is started through this object is cancelled when it is
 * destroyed. The scheduler is held by reference and must outlive it.
 */
#pragma once

#include <vector>

#include "engine/scheduler.h"

namespace tl {

// Scheduled tasks that end with their owner.
class Routines {
public:
    explicit Routines(Scheduler& scheduler) : scheduler_(scheduler) {}
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() {
        for (const TaskId task : tasks_) scheduler_.Cancel(task);
    }

    void After(double seconds, Scheduler::Call call) { Keep(scheduler_.After(seconds, std::move(call))); }
    void AfterRealSeconds(double seconds, Scheduler::Call call) {
        Keep(scheduler_.AfterRealSeconds(seconds, std::move(call)));
    }
    void EachFrame(Scheduler::Call call) {
        Keep(scheduler_.Start([call = std::move(call)] {
            call();
            return true;
        }));
    }

private:
    // Ids of tasks that have ended are dropped at each addition, so the list never grows past the
    // pending tasks and the new one.
    void Keep(TaskId task) {
        std::erase_if(tasks_, [this](TaskId earlier) { return !scheduler_.IsPending(earlier); });
        tasks_.push_back(task);
    }

    Scheduler& scheduler_;
    std::vector<TaskId> tasks_;
};

}  // namespace tl
