/*
 * Turns each kind of delay into a routine kept by id, which RunDueTasks calls once a run until it
 * returns false. Ids grow, so the map's order is the order of making.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/frame_clock.h"

namespace tl {

TaskId Scheduler::NextFrame(Call call) {
    // Due at once by the clock; RunDueTasks holds back what is made during its run until the next.
    return After(0, std::move(call));
}

TaskId Scheduler::After(double seconds, Call call) {
    return When([this, due = time_.Seconds() + seconds] { return time_.Seconds() >= due; }, std::move(call));
}

TaskId Scheduler::AfterRealSeconds(double seconds, Call call) {
    return When([this, due = time_.RealSeconds() + seconds] { return time_.RealSeconds() >= due; }, std::move(call));
}

TaskId Scheduler::When(std::function<bool()> condition, Call call) {
    return Start([condition = std::move(condition), call = std::move(call)] {
        if (!condition()) return true;
        call();
        return false;
    });
}

TaskId Scheduler::Tween(double seconds, std::function<void(float)> step) {
    return Start([this, seconds, start = time_.Seconds(), step = std::move(step)] {
        const double passed = time_.Seconds() - start;
        // With zero seconds this is false at the first run, which reports 1 without dividing.
        const bool running = passed < seconds;
        step(running ? static_cast<float>(passed / seconds) : 1);
        return running;
    });
}

TaskId Scheduler::Start(std::function<bool()> routine) {
    // Counting from 1 keeps None from being given out.
    const TaskId task{++lastId_};
    tasks_[task] = std::make_shared<std::function<bool()>>(std::move(routine));
    return task;
}

void Scheduler::RunDueTasks() {
    // A task may start and cancel any task, itself included, so no iterator is held while it runs.
    const TaskId newest{lastId_};
    for (auto next = tasks_.begin(); next != tasks_.end() && next->first <= newest;) {
        // Copying the pointer keeps the routine alive if it cancels itself.
        const auto [task, routine] = *next;
        if (!(*routine)()) tasks_.erase(task);
        // Searched by id, as the task may be gone: if 1 cancels 2, the next is 3.
        next = tasks_.upper_bound(task);
    }
}

}  // namespace tl
