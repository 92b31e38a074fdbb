#pragma once

#include <string>

#include "core/match_listener.h"
#include "platform/analytics.h"

namespace tl {

class General;
struct Platform;
struct ThingType;

// Reports the player's progress to the analytics service, from the launch on.
class ManageAnalytics : public MatchListener {
public:
    ManageAnalytics(const Platform& platform, General& general);
    ManageAnalytics(const ManageAnalytics&) = delete;
    ManageAnalytics& operator=(const ManageAnalytics&) = delete;
    ~ManageAnalytics() override;

    void QuitApplication();
    void LevelSaved();
    void LevelLoaded();
    void ThingTrained(const ThingType& thingType, V2Int point);

    void OnMatchStarting() override;
    void OnMatchEnded(MatchResult result) override;
    void OnTechResearched(const Player& player, const TechType& tech) override;

private:
    void StartApplication();
    void LevelStart();
    void LevelWon();
    void LevelLost();
    void LevelQuitted();
    void TechResearched(const TechType& techType);
    // The three ends of a match say the same.
    void LevelFinished(std::string_view event);
    // What every event of a match says, with the event's own values in the middle.
    AnalyticsFields MatchFields(const AnalyticsFields& own = {}) const;
    void AddLeaderAndMode(AnalyticsFields& fields) const;
    void AddRivalsAndVersion(AnalyticsFields& fields) const;
    float LevelSeconds() const;

    Analytics& service_;
    General& general_;
    std::string deviceId_;
};

}  // namespace tl
