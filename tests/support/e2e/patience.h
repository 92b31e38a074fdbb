#pragma once

#include <functional>
#include <string_view>

namespace tl {

// Waits as long as the slowest machine could need, and then fails the test. After a failure it waits no more,
// so that what was to follow runs out at once.
bool Await(std::string_view what, const std::function<bool()>& hasHappened);

}  // namespace tl
