#pragma once

#include "platform/input.h"

namespace tl {

class System;

// Reads the window's events. SDL turns the first finger on a touch screen into the mouse.
class SdlInput : public Input {
public:
    explicit SdlInput(System& system) : system_(system) {}

protected:
    void Gather() override;

private:
    System& system_;
};

}  // namespace tl
