#pragma once

#include "ads/routines.h"

namespace tl {

// The pacing of adverts: two gates that keep the first minutes of a run free of them. Each opens once and stays open.
class GameDate {
public:
    explicit GameDate(Scheduler& scheduler);

    // Full-screen timers that a control may be bound to; the game itself starts none.
    void FullDaoJiShi1() { FullDaoJiShi(FullTime1, StartFullTime1); }
    void FullDaoJiShi2() { FullDaoJiShi(FullTime2, StartFullTime2); }
    void FullDaoJiShi3() { FullDaoJiShi(FullTime3, StartFullTime3); }

    bool IsCanStartFull = false;  // full-screen adverts may be asked for
    bool FirstChaping = false;    // interstitials may be asked for
    // A spare timer's time is up, or it is running.
    bool FullTime1 = false;
    bool FullTime2 = false;
    bool FullTime3 = false;
    bool StartFullTime1 = false;
    bool StartFullTime2 = false;
    bool StartFullTime3 = false;

private:
    void CanStartFull();
    void StartFisrtChapingTime();
    void FullDaoJiShi(bool& fullTime, bool& startFullTime);

    Routines routines_;
};

}  // namespace tl
