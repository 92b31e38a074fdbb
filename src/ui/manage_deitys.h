#pragma once

#include "geometry/v2int.h"

namespace tl {

class Stage;

// While a developer has them switched on, the digit keys wield the god-like powers at the pointer.
class ManageDeitys {
public:
    explicit ManageDeitys(Stage& stage) : stage_(stage) {}

    void EnableDeitys() { deitysEnabled_ = true; }
    void DisableDeitys() { deitysEnabled_ = false; }

    // A held key acts in every frame.
    void ReadKeys(V2Int pointer);

private:
    Stage& stage_;
    bool deitysEnabled_ = false;
};

}  // namespace tl
