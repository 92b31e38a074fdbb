/*
 * Opens two gates by timers that start at construction: full-screen adverts after 90 real seconds,
 * interstitials after 120 seconds of the scheduler's ordinary delay.
 */
#include "ads/game_date.h"

namespace tl {
namespace {

constexpr double kFullScreenWait = 90;
constexpr double kInterstitialWait = 120;

}  // namespace

GameDate::GameDate(Scheduler& scheduler) : routines_(scheduler) {
    CanStartFull();
    StartFisrtChapingTime();
}

void GameDate::CanStartFull() {
    routines_.AfterRealSeconds(kFullScreenWait, [this] {
        IsCanStartFull = true;
        FullTime1 = FullTime2 = FullTime3 = true;
    });
}

void GameDate::StartFisrtChapingTime() {
    routines_.After(kInterstitialWait, [this] { FirstChaping = true; });
}

void GameDate::FullDaoJiShi(bool& fullTime, bool& startFullTime) {
    fullTime = false;
    startFullTime = true;
    // The callback keeps references, not copies. The callers pass members of this object, so the
    // flags must live as long as the pending routine.
    routines_.AfterRealSeconds(kFullScreenWait, [&fullTime, &startFullTime] {
        startFullTime = false;
        fullTime = true;
    });
}

}  // namespace tl
