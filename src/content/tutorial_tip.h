#pragma once

#include <string>

namespace tl {

// A line of advice for the briefing.
struct TutorialTip {
    int id = 0;
    std::string text;
};

}  // namespace tl
