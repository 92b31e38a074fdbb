#pragma once

#include <array>
#include <vector>

#include "content/player_type.h"
#include "content/thing_ids.h"
#include "core/general.h"
#include "world/tract.h"

namespace tl {

// Brings the local player and the Bandits back to strength in each of the tracts, so that a battle never thins out.
template <typename Spawn>
void ReinforceArmies(General& general, const std::vector<Tract*>& tracts, RandomMT& dice, Spawn spawn) {
    constexpr std::size_t kUnitsPerTract = 250;
    constexpr std::array kArmy{kind::Guard,  kind::Knight, kind::Archer,      kind::Hammerman,  kind::Crossbowman,
                               kind::Goblin, kind::Healer, kind::HorseArcher, kind::AxeThrower, kind::Wizard};

    for (Tract* tract : tracts) {
        for (Player* side : {general.locallyControlledPlayer, general.players[slot::Bandits]}) {
            while (tract->tractPlayerLists[side->id].ourThings.size() < kUnitsPerTract / 2) {
                const int kindId = kArmy[dice.Range(0, kArmy.size())];
                const int x = dice.Range(0, 3000) * (side->isHumanPlayer ? -1 : 1);
                spawn(kindId, *side, tract->currentPos + V2Int{x, dice.Range(-3000, 3000)});
            }
        }
    }
}

}  // namespace tl
