#pragma once

#include <array>

#include "ads/routines.h"

namespace tl {

// The pacing of adverts: two gates that keep the first minutes of a run free of them. Each opens once and stays open.
class GameDate {
public:
    // A full-screen timer that a control may be bound to; the game itself starts none.
    struct SpareTimer {
        bool FullTime = false;       // its time is up
        bool StartFullTime = false;  // it is running
    };

    explicit GameDate(Scheduler& scheduler);

    void FullDaoJiShi(int timer);

    bool IsCanStartFull = false;  // full-screen adverts may be asked for
    bool FirstChaping = false;    // interstitials may be asked for
    std::array<SpareTimer, 3> spareTimers;

private:
    void CanStartFull();
    void StartFisrtChapingTime();

    Routines routines_;
};

}  // namespace tl
