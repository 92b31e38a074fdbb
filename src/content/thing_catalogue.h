#pragma once

#include <span>
#include <vector>

#include "content/thing_type.h"

// The passes that make the catalogue of thing types, in the order that start-up runs them.

namespace tl {

class LocalizationManager;
class Log;

// Fills the list with one record for each id. The records point at one another, so it must never grow afterwards.
void DefineThingTypes(std::vector<ThingType>& thingTypes, std::span<const ResourceType> resourceTypes,
                      const DLCType& expansion);

void SetAIValuesForCombatThingsThatDontHaveIt(std::span<ThingType> thingTypes);
void AddApplicableTechsToThingTypes(std::span<ThingType> thingTypes, std::span<const TechType> techTypes);

// These three read the AI values.
void UpdateThingTypeMiscAutomaticValues(std::span<ThingType> thingTypes, Log& log);
void AdjustThingTypesInMystyeryBoxes(std::span<ThingType> thingTypes);
void CalculateThingXps(std::span<ThingType> thingTypes);

void CalculateAttackTimings(std::span<ThingType> thingTypes);

// Logs an error for each value that looks like a slip, and changes nothing.
void ValidateThingStats(std::span<const ThingType> thingTypes, Log& log);

// The order of the command card's buttons.
ThingType::List AssembleThingTypesInUiOrder(std::span<const ThingType> thingTypes);
std::vector<const TechType*> AssembleTechTypesInUiOrder(std::span<const TechType> techTypes);

// The pictures of a player's rank, from the humblest to the mightiest.
ThingType::List AssembleThingTypesForRank(std::span<const ThingType> thingTypes);

// Writes every tooltip and level-up hint in the current language.
void UpdateThingTexts(std::span<ThingType> thingTypes, const LocalizationManager& phrases);

// Logs what each kind gives for its price, as a table to paste into a spreadsheet.
void CreateReports(std::span<const ThingType> thingTypes, Log& log);

}  // namespace tl
