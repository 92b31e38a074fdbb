#pragma once

#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace tl {

// A value of an advert account: its key in the settings store, and what holds while the store has none.
struct AdSetting {
    std::string Read(const SettingsStore& store) const { return store.GetString(key, byDefault); }

    std::string_view key;
    std::string_view byDefault;
};

// The user in whose name adverts are loaded when nobody names one.
inline constexpr std::string_view kDefaultAdUser = "fcxn860";

namespace ad_setting {

// Scheme, host and port of the server with the remote advert switch. While it is empty, nobody is asked.
inline constexpr AdSetting ConfigServer{"ad_config_server", ""};

// The game's own account.
inline constexpr AdSetting AppKey{"ad_app_key", "5901782465"};
inline constexpr AdSetting StimulateAppPos{"ad_rewarded_position", "381472516"};
inline constexpr AdSetting FullAppPos{"ad_full_screen_position", "381472517"};
inline constexpr AdSetting BBannerAppPos{"ad_banner_position", "381472518"};
inline constexpr AdSetting ChaPingPos{"ad_interstitial_position", "381472519"};

// What each network's managers start with, until the mediation core configures them.
inline constexpr AdSetting OndraAdKey{"ad_ondraad_key", "9317"};
inline constexpr AdSetting OndraAdVideo{"ad_ondraad_video", "9352"};
inline constexpr AdSetting OndraAdFullscreen{"ad_ondraad_full_screen", "9352"};

inline constexpr AdSetting GDTKey{"ad_gdt_key", "6348927316"};
inline constexpr AdSetting GDTBanner{"ad_gdt_banner", "7316592467213975"};
inline constexpr AdSetting GDTInter{"ad_gdt_interstitial", "5697134726653170"};
inline constexpr AdSetting GDTReward{"ad_gdt_video", "7613580167745196"};

inline constexpr AdSetting ADUnionKey{"ad_adunion_key", "9317"};
inline constexpr AdSetting ADUnionBanner{"ad_adunion_banner", "9356"};
inline constexpr AdSetting ADUnionInter{"ad_adunion_interstitial", "9354"};
inline constexpr AdSetting ADUnionVideo{"ad_adunion_video", "9352"};

inline constexpr AdSetting IronSourceKey{"ad_ironsource_key", "e81f27d3"};

inline constexpr AdSetting LGKey{"ad_lg_key",
                                 "Hq2Wv7Lm0PsXe5Kr9TyBn3Gd8Jc1VfZu6Oa4Ri0MwQ7Sk2Ex5HpL9Ty3Cb8NdV1Uj6Fg4R"
                                 "oY0Ks7Wm2ZeA5Ix8Qh3LtG6Pc1Nv9BrD4Sy0Mf7KuJ2Eo5Xw8TiH3Lb6Za9QgR1Vn4Cs7="};
inline constexpr AdSetting LGTitle{"ad_lg_title", "Tractlords"};
inline constexpr AdSetting LGFullscreen{"ad_lg_full_screen", "471205619"};
inline constexpr AdSetting LGReward{"ad_lg_video", "472109356"};

inline constexpr AdSetting CSJKey{"ad_csj_key", ""};
inline constexpr AdSetting CSJTitle{"ad_csj_title", "Tractlords"};
inline constexpr AdSetting CSJRewardTitle{"ad_csj_video_title", "Tractlords rewards"};
inline constexpr AdSetting CSJBanner{"ad_csj_banner", ""};
inline constexpr AdSetting CSJFullscreen{"ad_csj_full_screen", ""};
inline constexpr AdSetting CSJReward{"ad_csj_video", ""};

inline constexpr AdSetting FBBanner{"ad_fb_banner", "613072486135742_381756204917368"};
inline constexpr AdSetting FBInterstitial{"ad_fb_interstitial", "613072486135742_381756093452871"};
inline constexpr AdSetting FBReward{"ad_fb_video", "613072486135742_274619350821406"};

}  // namespace ad_setting
}  // namespace tl
