#pragma once

#include "engine/widgets/fluent.h"
#include "engine/widgets/text.h"

namespace tl {

// A box to tick, with its caption to the right.
class Toggle : public Fluent<Toggle> {
public:
    Toggle();
    explicit Toggle(Text caption);

    Toggle&& On(bool value = true) { return Set(isOn, value); }
    Toggle&& OnChange(std::function<void(bool)> handler) { return Set(onChange, std::move(handler)); }

    bool isOn = false;
    std::function<void(bool)> onChange;  // for the player's changes only

protected:
    void PaintContent(Painter& painter) override;
    bool IsControl() const override { return true; }
    void Clicked() override;
};

}  // namespace tl
