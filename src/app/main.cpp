/*
 * Runs one game on the desktop platform, or exits with failure if that did not open.
 */
#include <cstdlib>

#include "app/game.h"
#include "platform/desktop/desktop_platform.h"

int main() {
    tl::DesktopPlatform desktop(tl::kIndispensableAssets);
    if (!desktop.IsOpen()) return EXIT_FAILURE;

    tl::Game(desktop.Bundle()).Run();
    return EXIT_SUCCESS;
}
