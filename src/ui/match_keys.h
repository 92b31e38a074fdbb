#pragma once

namespace tl {

class CreatingThing;
class Selection;
class Stage;
struct UiLinks;

// The keys that pause, back out of whatever is going on, arm an attack-move, and save or load in a hurry.
class MatchKeys {
public:
    MatchKeys(Stage& stage, const UiLinks& links, Selection& selection, CreatingThing& creatingThing)
        : stage_(stage), links_(links), selection_(selection), creatingThing_(creatingThing) {}

    void ReadKeys();
    void DelayEscape();

private:
    void ReadPlayingKeys();
    void ReadEscape();
    void Pause();

    Stage& stage_;
    const UiLinks& links_;
    Selection& selection_;
    CreatingThing& creatingThing_;
    int escapeRePressDelay_ = 0;
};

// Alt and Enter, anywhere in the game.
void ReadFullScreenKeys(Stage& stage);

}  // namespace tl
