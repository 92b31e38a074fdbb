#pragma once

#include <functional>
#include <map>
#include <memory>

namespace tl {

class FrameClock;

enum class TaskId { None = 0 };

// Delayed calls and timed routines. They run at the start of a frame, in the order they were made,
// never in the frame that made them. Whoever goes away before its task has run must cancel it.
class Scheduler {
public:
    using Call = std::function<void()>;

    explicit Scheduler(const FrameClock& time) : time_(time) {}

    TaskId NextFrame(Call call);
    TaskId After(double seconds, Call call);
    // Counts the time lost in stalls too.
    TaskId AfterRealSeconds(double seconds, Call call);
    TaskId When(std::function<bool()> condition, Call call);
    // Reports each frame how far it has come, from above 0 to exactly 1.
    TaskId Tween(double seconds, std::function<void(float progress)> step);
    // Runs each frame for as long as it returns true.
    TaskId Start(std::function<bool()> routine);

    // Harmless for a task that has ended.
    void Cancel(TaskId task) { tasks_.erase(task); }
    bool IsPending(TaskId task) const { return tasks_.contains(task); }

    void RunDueTasks();

private:
    const FrameClock& time_;
    std::map<TaskId, std::shared_ptr<std::function<bool()>>> tasks_;
    int lastId_ = 0;
};

}  // namespace tl
