#pragma once

#include "engine/widgets/fluent.h"
#include "engine/widgets/text.h"

namespace tl {

class Label;

// One of several options. Its list opens above all else, with rows named "Option0", "Option1" and so on.
class Dropdown : public Fluent<Dropdown> {
public:
    explicit Dropdown(std::vector<Text> choices = {});

    Dropdown&& Selected(int index) { return Set(selected, index); }
    Dropdown&& OnChange(std::function<void(int)> handler) { return Set(onChange, std::move(handler)); }

    std::vector<Text> options;
    int selected = 0;
    std::function<void(int)> onChange;  // for the player's changes only

protected:
    void Refresh() override;
    Vec2 MeasureContent(float maxWidth) override;
    void PaintContent(Painter& painter) override;
    bool IsControl() const override { return true; }
    void Clicked() override;

private:
    void Choose(int index);

    Label* caption_ = nullptr;
};

}  // namespace tl
