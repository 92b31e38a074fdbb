#pragma once

#include <vector>

#include "engine/sprite.h"

namespace tl {

class Engine;
class Pictures;
struct ViewFrame;

// The blue behind the islands, and banks of clouds that slide past more slowly the further off they are.
class Sky {
public:
    Sky(const Engine& engine, const Pictures& pictures);

    void Draw(const ViewFrame& frame) const;

private:
    struct Bank;

    void DrawBank(const ViewFrame& frame, const Bank& bank) const;

    const Engine& engine_;
    Sprite sky_;
    const std::vector<Sprite>& clouds_;
};

}  // namespace tl
