/*
 * Polls a condition every 20 ms until it holds, 90 s have passed or the test has failed.
 */
#include "support/e2e/patience.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tl {

bool Await(std::string_view what, const std::function<bool()>& hasHappened) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    for (; !testing::Test::HasFailure(); std::this_thread::sleep_for(20ms)) {
        if (hasHappened()) return true;
        // The failure added here is also what ends the loop.
        if (std::chrono::steady_clock::now() > deadline) ADD_FAILURE() << "Waited in vain for " << what;
    }
    return false;
}

}  // namespace tl
