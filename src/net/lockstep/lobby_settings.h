#pragma once

#include "net/lockstep/messages.h"

namespace tl {

class General;
class ManageContent;

inline constexpr int kMostNetPlayers = 2;
inline constexpr int kMostStepsPerLockstep = 100;
inline constexpr int kHighestCheckSumDetail = 3;

// The lobby's settings on their way out of one match controller and into another.

GameSettings SettingsOf(const General& general);
void Adopt(General& general, const GameSettings& settings);
// What shapes a match but does not travel is the same in every network match.
void AdoptTheUnsentSettings(General& general);

// Whether a host's lobby could have produced them.
bool AreLawful(const NewSettings& news, const ManageContent& content);
bool IsALeader(int raceId, const ManageContent& content);

}  // namespace tl
