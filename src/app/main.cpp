#include <cstdlib>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "platform/desktop/desktop_platform.h"

int main() {
    tl::DesktopPlatform desktop;
    if (!desktop.IsOpen()) return EXIT_FAILURE;

    tl::Engine engine(desktop.Bundle());
    if (const tl::Sprite cover = engine.sprites.Load("img/ui/cover")) {
        engine.canvas.Add(tl::Image(cover).Cover().Fill());
    } else {
        engine.canvas.Add(tl::Label("Tractlords").Title().FontSize(160));
    }
    engine.Run([] {});
    return EXIT_SUCCESS;
}
