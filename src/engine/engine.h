#pragma once

#include <functional>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/frame_clock.h"
#include "engine/painter.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/sound_stage.h"
#include "engine/sprite_library.h"
#include "engine/widgets/canvas.h"
#include "platform/platform.h"

namespace tl {

// The engine's parts and the order in which they run. Hand each class only the parts it needs.
class Engine {
public:
    explicit Engine(const Platform& platform);

    // Runs paced frames, with the game's update in the middle of each, until someone asks to quit.
    void Run(const std::function<void()>& update);

    // Takes the time and the input, empties the world's draw list, runs the due tasks and lets the widgets react.
    void BeginFrame();
    // Destroys the removed widgets, lays out the rest and draws the world with the canvas above it.
    void EndFrame();

    const Platform platform;
    FrameClock time;
    Random random;
    Scheduler scheduler;
    SpriteLibrary sprites;
    SoundStage soundStage;
    Camera camera;
    DrawList world;
    Canvas canvas;
    Color background = kBlack;

private:
    Painter painter_;
};

}  // namespace tl
