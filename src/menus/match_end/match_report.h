#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tl {

class General;
class ManageContent;
class Player;
struct ThingType;

// A score, put as the creature whose strength matches it.
struct Rank {
    int index;
    const ThingType& thingType;
};

Rank GetThingTypeFromScore(const ManageContent& content, int score);

// A share of a number, as it shows while it counts up.
int CountedUp(int number, float share);

// The three columns of the statistics, with every count at a share of its value.
class MatchReport {
public:
    MatchReport(const General& general, float share);

    std::string GeneralText() const;
    std::string CreatedText() const;
    std::string DestroyedText() const;

private:
    std::string Terms() const;
    std::string Count(std::string_view caption, int number) const;
    std::string Headline(std::string_view phrase, int number) const;
    std::string Tally(const std::function<int(const ThingType&)>& countOf, std::string_view notableColor) const;

    const General& general_;
    const ManageContent& content_;
    const Player& player_;
    float share_;
};

}  // namespace tl
