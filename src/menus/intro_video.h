#pragma once

#include "menus/menu_screen.h"
#include "platform/audio.h"

namespace tl {

class Image;

// The film at launch, with its tune. It gives way to the start menu when it ends or is skipped.
class IntroVideo : public MenuScreen {
public:
    explicit IntroVideo(MainMenuButtons& menus);

    void Open();

private:
    void Update() override;
    void Closed() override;

    Image* picture_ = nullptr;
    VoiceId tune_ = VoiceId::None;
};

}  // namespace tl
