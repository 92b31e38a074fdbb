#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/worker.h"

namespace tl {

// One thread of its own, which does the jobs still waiting before it ends.
class ThreadWorker : public Worker {
public:
    ThreadWorker();

    void Give(std::function<void()> job) override;
    void Finish() override;

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> jobs_;  // this and the next under the mutex
    bool isWorking_ = false;
    std::jthread thread_;  // last, so that it ends before the rest goes
};

}  // namespace tl
