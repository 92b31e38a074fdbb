/*
 * Connects the engine's parts to the platform and drives the frame loop. The clock goes first, so
 * that the tasks and widgets work with the new frame's time, and the world's list is emptied
 * before the due tasks run, so that what they add is drawn.
 */
#include "engine/engine.h"

#include "platform/input.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace tl {

Engine::Engine(const Platform& platform)
    : platform(platform),
      time(platform.clock),
      random(platform.system.RandomSeed()),
      scheduler(time),
      sprites(platform.assets, platform.renderer, platform.log),
      soundStage(platform.audio),
      camera(platform.screen),
      canvas(platform.screen, platform.input, platform.fonts, time),
      painter_(platform.renderer, sprites, platform.fonts) {}

void Engine::Run(const std::function<void()>& update) {
    while (!platform.system.QuitRequested()) {
        BeginFrame();
        update();
        EndFrame();
        time.WaitForNextFrame();
    }
}

void Engine::BeginFrame() {
    time.BeginFrame();
    platform.input.Poll();
    sprites.BeginFrame();
    world.Clear();
    scheduler.RunDueTasks();
    canvas.HandleInput();
}

void Engine::EndFrame() {
    canvas.Update();
    soundStage.Update();
    painter_.BeginFrame(platform.screen.Size(), background);
    // Follows the canvas's update, so that labels avoid the widgets as they are laid out for this
    // frame.
    world.PlaceLabels(camera, canvas.AreasKeptClearOfWorldLabels());
    world.Paint(painter_, camera);
    canvas.Draw(painter_);
    painter_.EndFrame();
}

}  // namespace tl
