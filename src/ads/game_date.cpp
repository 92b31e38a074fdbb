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
        for (SpareTimer& timer : spareTimers) timer.FullTime = true;
    });
}

void GameDate::StartFisrtChapingTime() {
    routines_.After(kInterstitialWait, [this] { FirstChaping = true; });
}

void GameDate::FullDaoJiShi(int timer) {
    spareTimers.at(timer) = {.StartFullTime = true};
    routines_.AfterRealSeconds(kFullScreenWait, [this, timer] { spareTimers[timer] = {.FullTime = true}; });
}

}  // namespace tl
