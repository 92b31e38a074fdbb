#pragma once

namespace tl {

class Stage;
class Widget;

// Brings the game up behind the front cover, a step each frame so that the window stays alive.
class StartUp {
public:
    explicit StartUp(Stage& stage);

    // True with the last step, which also takes the cover away.
    bool Step();

private:
    void ApplyStoredSettings();

    Stage& stage_;
    Widget& frontCover_;
    int importingStep_ = 0;
};

}  // namespace tl
