/*
 * Runs jobs one at a time, in the order given, on a thread that waits on the same condition as
 * Finish.
 */
#include "platform/desktop/thread_worker.h"

#include <utility>

namespace tl {

ThreadWorker::ThreadWorker() : thread_([this](const std::stop_token& stop) { Work(stop); }) {}

void ThreadWorker::Give(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void ThreadWorker::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !isWorking_; });
}

void ThreadWorker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A stop ends only the waiting: the jobs given before it are done first.
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so Finish cannot see an empty queue while the job is
        // still to run.
        isWorking_ = true;
        // Unlocked so that Give need not wait for the job.
        lock.unlock();
        job();
        lock.lock();
        isWorking_ = false;
        changed_.notify_all();
    }
}

}  // namespace tl
