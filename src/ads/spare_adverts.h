#pragma once

// Advert requests that go past the facade, straight to a network's manager. A control may be bound to any of them;
// the game binds none.

namespace tl {

class AdScene;

void ShowQuanPingAD(AdScene& scene);
void ShowFullAD(AdScene& scene);
void ShowOrvikAD(AdScene& scene);
void ShowOrvikChaPing(AdScene& scene);
void ShowAdvsting(AdScene& scene);
void ShowBannerAD(AdScene& scene);
void ShowCsjAD(AdScene& scene);

}  // namespace tl
