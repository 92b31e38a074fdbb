#pragma once

namespace tl {

class General;
class ManageContent;
class Player;

// For everything that the player has made and killed in the match.
int CalculateScore(const ManageContent& content, const Player& player);
// For what the player has right now.
int CalculateScoreCurrentInGame(const ManageContent& content, const Player& player);

// Those that the local player sees or has ever owned.
int CountDiscoveredTracts(const General& general);
int PlayerTotalCreatedUnits(const Player& player);
int PlayerTotalFraggedUnits(const ManageContent& content, const Player& player);
int PlayerTotalDestroyedNonKillableUnits(const ManageContent& content, const Player& player);

}  // namespace tl
