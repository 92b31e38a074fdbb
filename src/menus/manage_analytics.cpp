/*
 * Turns events of the application and of matches into named analytics events with lists of fields.
 * Match events arrive through the listener interface or by direct calls, and MatchFields wraps
 * their own fields in the ones they share. Quitting the application builds its list separately,
 * under other field names, because it can happen before a race or mode is set. Nothing is stored
 * between events; the values are read from the game state when an event is sent.
 */
#include "menus/manage_analytics.h"

#include <cmath>

#include "content/build_number.h"
#include "content/manage_content.h"
#include "core/general.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace tl {
ManageAnalytics::ManageAnalytics(const Platform& platform, General& general)
    : service_(platform.analytics), general_(general), deviceId_(platform.system.DeviceId()) {
    // The user id is set before the first event goes out, and listening begins only after the
    // start has been reported.
    service_.SetUserId(deviceId_);
    StartApplication();
    general_.listener.Add(*this);
}

ManageAnalytics::~ManageAnalytics() {
    general_.listener.Remove(*this);
}

void ManageAnalytics::StartApplication() {
    service_.CustomEvent("applicationStart", {{"user id", deviceId_}});
}

void ManageAnalytics::QuitApplication() {
    // These names begin with "last", unlike the ones in MatchFields, although the difficulty and
    // map size come from the same settings.
    AnalyticsFields fields{{"user id", deviceId_},
                           {"lastDifficulty", static_cast<float>(general_.difficulty)},
                           {"lastMapSize", general_.mapSize}};
    AddLeaderAndMode(fields);
    fields.emplace_back("lastLevelDuration", LevelSeconds());
    AddRivalsAndVersion(fields);
    service_.CustomEvent("applicationQuit", fields);
}

void ManageAnalytics::LevelSaved() {
    service_.CustomEvent("levelSaved", MatchFields({{"levelDuration", LevelSeconds()}}));
}

void ManageAnalytics::LevelLoaded() {
    service_.CustomEvent("levelLoaded", MatchFields({{"levelDuration", LevelSeconds()}}));
}

void ManageAnalytics::ThingTrained(const ThingType& thingType, V2Int point) {
    service_.CustomEvent("thingTrained", MatchFields({{"thingType", thingType.name},
                                                      {"thingTypeId", thingType.id},
                                                      {"x", static_cast<float>(point.x)},
                                                      {"y", static_cast<float>(point.y)},
                                                      {"levelDurationAtm", LevelSeconds()}}));
}

void ManageAnalytics::LevelStart() {
    service_.CustomEvent("levelStart", MatchFields());
}

void ManageAnalytics::LevelWon() {
    LevelFinished("levelWon");
}

void ManageAnalytics::LevelLost() {
    LevelFinished("levelLost");
}

void ManageAnalytics::LevelQuitted() {
    LevelFinished("levelQuitted");
}

void ManageAnalytics::TechResearched(const TechType& techType) {
    service_.CustomEvent("techResearched",
                         MatchFields({{"techName", techType.name}, {"levelDurationAtm", LevelSeconds()}}));
}

void ManageAnalytics::OnMatchStarting() {
    LevelStart();
}

void ManageAnalytics::OnMatchEnded(MatchResult result) {
    if (result == MatchResult::Won) return LevelWon();
    if (result == MatchResult::Lost) return LevelLost();
    // Whatever is neither won nor lost is reported as quitted.
    LevelQuitted();
}

void ManageAnalytics::OnTechResearched(const Player& /*player*/, const TechType& tech) {
    TechResearched(tech);
}

void ManageAnalytics::LevelFinished(std::string_view event) {
    // Needs a locally controlled player, so the event has to be sent while the match still has
    // one.
    const ResourceAmounts& left = general_.locallyControlledPlayer->resources;
    AnalyticsFields fields = MatchFields({{"levelDuration", LevelSeconds()}});
    fields.emplace_back("endWood", left[resource::Wood]);
    fields.emplace_back("endFood", left[resource::Food]);
    fields.emplace_back("endGold", left[resource::Gold]);
    service_.CustomEvent(event, fields);
}

// Puts the event's own fields between the shared ones. For levelSaved the order is user id,
// difficulty, mapSize, leader and gameMode if set, levelDuration, and then the rivals and the
// version.
AnalyticsFields ManageAnalytics::MatchFields(const AnalyticsFields& own) const {
    AnalyticsFields fields{
        {"user id", deviceId_}, {"difficulty", static_cast<float>(general_.difficulty)}, {"mapSize", general_.mapSize}};
    AddLeaderAndMode(fields);
    fields.insert(fields.end(), own.begin(), own.end());
    AddRivalsAndVersion(fields);
    return fields;
}

// Whoever quits during the start-up has neither.
void ManageAnalytics::AddLeaderAndMode(AnalyticsFields& fields) const {
    if (general_.selectedRace) fields.emplace_back("leader", general_.selectedRace->id);
    if (general_.gameMode) fields.emplace_back("gameMode", general_.gameMode->id);
}

void ManageAnalytics::AddRivalsAndVersion(AnalyticsFields& fields) const {
    // One seat is taken off for the player: four active players give 3.
    fields.emplace_back("lastAiNumber", general_.activePlayersNr - 1);
    fields.emplace_back("lastAiDifficulty", static_cast<float>(general_.activeAIStrength));
    fields.emplace_back("version", std::string(kBuildNumber));
}

// A half goes to the even neighbour.
float ManageAnalytics::LevelSeconds() const {
    // The duration is divided by 1000.0, not 1000, to keep the fraction for the rounding. A
    // duration of 90500 gives 90.5 and so 90, while 91500 gives 92.
    return static_cast<float>(std::nearbyint(general_.levelDuration / 1000.0));
}

}  // namespace tl
