#pragma once

// The choices of a new match that a rewarded video opens for good. Each offer is for the choice now made.

namespace tl {

class MainMenuButtons;
class Stage;
struct GameMode;
struct Race;

// A leader's place among the tiles, by which the settings store knows it.
int TileOfLeader(const Race& leader);

bool LeaderNeedsVideo(const Stage& stage, const Race& leader);
bool ModeNeedsVideo(const Stage& stage, const GameMode& gameMode);
bool PlayerCountNeedsVideo(const Stage& stage, int activePlayers);

void OfferLeader(MainMenuButtons& menus);
void OfferMode(MainMenuButtons& menus);
void OfferPlayerCount(MainMenuButtons& menus);

}  // namespace tl
