#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

struct HttpLimits {
    std::size_t bytes = 0;
    std::chrono::milliseconds time{};
};

// A request under way in the background. Destroying it gives it up.
class Download {
public:
    virtual ~Download() = default;

    virtual bool IsDone() const = 0;
    // Once done. None after an error, an error status or a reply beyond the limits.
    virtual std::optional<std::string> Text() const = 0;
};

class Http {
public:
    virtual ~Http() = default;

    // Returns at once.
    virtual std::unique_ptr<Download> Get(std::string_view url, HttpLimits limits) = 0;
};

}  // namespace tl
