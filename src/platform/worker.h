#pragma once

#include <functional>

namespace tl {

// Does slow input and output beside the frame, one job after another in the order given, so that no frame waits for
// a disk. A job shares nothing with the frame but what it guards itself, and leaves what it finds for the frame to
// collect.
class Worker {
public:
    virtual ~Worker() = default;

    virtual void Give(std::function<void()> job) = 0;
    // Returns once every job given so far has been done.
    virtual void Finish() = 0;
};

}  // namespace tl
