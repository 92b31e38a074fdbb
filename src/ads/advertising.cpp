/*
 * Joins the advertising parts to the match and the stage. Requests pass through the pacing gates
 * of the game date to the facade, while the advert at the start of a match goes to the mediation
 * core instead. The object listens to the match from construction to destruction, mainly to
 * withdraw the reward panel.
 */
#include "ads/advertising.h"

#include "ads/game_date.h"
#include "ads/mediation/ad_mgr.h"
#include "ads/mediation/ad_mgr_listener.h"
#include "ads/onder_ad_mangger.h"
#include "ads/quick_add_soldier.h"
#include "ads/stand_in_video_panel.h"
#include "ads/tips.h"
#include "ads/web_server.h"
#include "core/general.h"
#include "engine/engine.h"
#include "view/stage.h"

namespace tl {

// The order of the members matters: the scene comes first because the facade is made in it and the
// panels take the facade. Destruction runs the other way, so the scene outlives them.
struct Advertising::Parts {
    Parts(Stage& stage, const AdLinks& links)
        : scene(stage.engine, stage.store),
          facade(OnderADMangger::GetInstance(scene)),
          gameDate(stage.engine.scheduler),
          webServer(stage.engine.platform.http, stage.store),
          rewardPanel(stage, facade, links),
          tips(stage, facade),
          standInVideo(stage, facade.StimulateAppPos) {
        ADMgr::Place(scene);
        ADMgrListener::Place(scene);
    }

    AdScene scene;
    OnderADMangger& facade;
    GameDate gameDate;
    WebServer webServer;
    // From the bottom of the canvas up.
    QuickAddSoldier rewardPanel;
    Tips tips;
    StandInVideoPanel standInVideo;
};

// The links are declared before the parts, so they exist when Parts takes them, but their
// functions are still empty.
Advertising::Advertising(Stage& stage) : stage_(stage), parts_(std::make_unique<Parts>(stage, links)) {
    stage_.general.listener.Add(*this);
}

Advertising::~Advertising() {
    stage_.general.listener.Remove(*this);
}

void Advertising::Update() {
    parts_->scene.Update();
    parts_->webServer.Update();

    if (parts_->standInVideo.IsPlaying()) links.delayEscape();
}

void Advertising::RequestFullScreenIfDue() {
    if (parts_->gameDate.IsCanStartFull) parts_->facade.PlayVideoAds(ADType::FullAD);
}

void Advertising::RequestGameOverAdvertIfDue() {
    if (parts_->gameDate.IsCanStartFull) stage_.log.Info("GameOVer界面");
    RequestFullScreenIfDue();
}

void Advertising::RequestInterstitialIfDue() {
    if (parts_->gameDate.FirstChaping) parts_->facade.PlayVideoAds(ADType::ChaPingAD);
}

void Advertising::PlayRewardedVideo() {
    parts_->facade.PlayVideoAds(ADType::StimulateAD);
}

void Advertising::OnNextCompletion(std::function<void()> handler) {
    // The adapter drops the event's message. Handlers add up: two calls before a video completes
    // make both run at that completion, in the order of the calls.
    parts_->facade.OnADComplete.SubscribeOnce(this, [handler = std::move(handler)](std::string_view) { handler(); });
}

void Advertising::ShowTips(int resourceId) {
    parts_->tips.Show(resourceId);
}

void Advertising::ShowRewardPanel(bool shown) {
    parts_->rewardPanel.Show(shown);
}

AdScene& Advertising::Scene() {
    return parts_->scene;
}

void Advertising::OnMatchClearing() {
    parts_->rewardPanel.Withdraw();
}

void Advertising::OnMatchStarted(bool firstMatchEver) {
    // The first match ever starts without an advert, and so does any match while the web server's
    // flag is off. An unconfigured core ignores the request.
    if (firstMatchEver || !parts_->webServer.m_bAd) return;
    if (ADMgr* core = ADMgr::Instance(parts_->scene)) core->ADShowFullScreen();
}

void Advertising::OnMatchEnded(MatchResult /*result*/) {
    parts_->rewardPanel.Withdraw();
}

}  // namespace tl
