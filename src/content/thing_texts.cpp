/*
 * Writes the rich text that describes each kind of thing, and marks levels that bring a new group
 * of buttons. ToolTipWriter goes through the fields of one kind in reading order and skips factors
 * that change nothing. previousLevelThingType must be set beforehand, or a later level would look
 * like a first one. Descriptions and resource names are copied as they stand, so a change to them
 * shows only after another run.
 */
#include <fmt/core.h>

#include <string>
#include <utility>

#include "content/localization_manager.h"
#include "content/thing_catalogue.h"

namespace tl {
namespace {

constexpr std::string_view kBoon = "#7fcf20";
constexpr std::string_view kFlaw = "#ec4916";
constexpr std::string_view kAside = "#cccccc";
constexpr std::string_view kLife = "#55ffc6";
constexpr std::string_view kFrost = "#6bbeee";

// Cuts off rather than rounds, so 1999 shows as 1.
int Whole(int thousandths) {
    return thousandths / 1000;
}

int Percent(int perMille) {
    return perMille / 10;
}

int PercentMore(int factor) {
    return Percent(factor - 1000);
}

// For factors where less is the effect: 200, a fifth of the usual, gives 80.
int PercentLess(int factor) {
    return Percent(1000 - factor);
}

// Drops the decimal when it is zero: 1000 gives 1, and 1250 gives 1.2 because hundredths are cut
// off.
std::string SecondsToATenth(int milliseconds) {
    const int tenths = milliseconds / 100;
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

// Composes the rich text that describes one kind under its buy button.
class ToolTipWriter {
public:
    ToolTipWriter(const ThingType& type, const LocalizationManager& phrases) : type_(type), phrases_(phrases) {}

    // Callable only on a temporary, since it moves the text out and leaves the writer spent.
    std::string Write() && {
        if (type_.level != 1) Add("\n{}: {}", Phrase("stats_level"), type_.level);
        // AddProfit starts with a space, not a line break, so the bonus continues the level line.
        if (type_.isWorker) AddProfit(type_.workerProfitMultiplier);
        AddAuras();
        if (type_.canBeAttacked) AddHealth();
        if (type_.canAttack) AddDamage();
        if (type_.isHarvestable) AddHarvest();
        if (type_.canBeAttacked) AddResistances();
        if (type_.isDropOff) AddProfit(type_.dropOffMultiplier);
        if (!type_.description.empty()) Add("\n{}", type_.description);
        return std::move(text_);
    }

private:
    void AddProfit(int multiplier) {
        if (multiplier == 1000) return;
        const bool gains = multiplier > 1000;
        Add(" ");
        // The plus in the pattern forces a sign, so 1500 reads +50% and 850 reads -15%.
        AddIn(gains ? kBoon : kFlaw, "{}: {:+}%", Phrase(gains ? "stats_bonus_resources" : "stats_resource_waste"),
              PercentMore(multiplier));
    }

    void AddAuras() {
        if (type_.tractRegenFactor != 1000) {
            Add(". ");
            AddIn(kBoon, "{} {}% {} ", Phrase("stats_tract_friends_heal_faster1"), PercentMore(type_.tractRegenFactor),
                  Phrase("stats_tract_friends_heal_faster2"));
        }
        // A shorter cool-down means faster attacks, hence PercentLess here and PercentMore for
        // regeneration.
        if (type_.tractCoolDownFactor != 1000) {
            Add(". ");
            AddIn(kBoon, "{} {}% {}", Phrase("stats_tract_friends_attack_faster1"),
                  PercentLess(type_.tractCoolDownFactor), Phrase("stats_tract_friends_attack_faster2"));
        }
    }

    void AddHealth() {
        Add("\n{}: {}", Phrase("stats_health"), Whole(type_.hp));
        if (type_.armor != 0) {
            Add(", {}: {} ", Phrase("stats_armor"), type_.armor);
            // The factor is taken as the share of damage that gets through, so 700 would read as
            // 30% protection.
            AddIn(kAside, "({}% {})", PercentLess(CalcDamageTakeFactor(type_.armor)), Phrase("stats_protection"));
        }
        if (type_.extraLives > 0) {
            Add(", ");
            AddIn(kLife, "{}: {}", Phrase("stats_extra_lives"), type_.extraLives);
        }
        if (!type_.canBeHealed && !type_.isWall) AddIn(kFlaw, ", {}", Phrase("stats_cant_be_healed"));
        if (type_.unSpawnDelay) {
            AddIn(kFlaw, ", {} {}", Phrase("stats_degrades_in_seconds"), Duration(*type_.unSpawnDelay));
        }
    }

    void AddDamage() {
        Add("\n{}: {}", Phrase("stats_damage"), Whole(type_.damage));
        if (type_.poisonDuration > 0) {
            AddIn(kBoon, " +{} {} ({})", Whole(type_.poisonDps), Phrase("stats_poison_damage"),
                  Duration(type_.poisonDuration));
        }
        if (type_.burnDuration > 0) {
            AddIn(kBoon, " +{}: {} ({} {})", Phrase("stats_burning_damage"), Whole(type_.burnDps),
                  Phrase("stats_lasting_for"), Duration(type_.burnDuration));
        }
        if (type_.freezeDuration > 0) {
            AddIn(kFrost, " +{}: {}% {} ( {})", Phrase("stats_freezing"), PercentLess(type_.freezeFactor),
                  Phrase("stats_slow_down"), Duration(type_.freezeDuration));
        }
        if (type_.lifeStealFactor > 0) {
            AddIn(kBoon, " +{}: {}%", Phrase("stats_lifesteal"), Percent(type_.lifeStealFactor));
        }
        if (type_.stealFactor > 0) AddIn(kBoon, " +{}", Phrase("stats_bonus_resources_from_kills"));
        if (type_.damageFactorToArmored > 1000) {
            AddIn(kBoon, " +{}% {}", PercentMore(type_.damageFactorToArmored), Phrase("bonus_vs_armor"));
        }
        // A stun of 500 reads 0.5 here, where Duration would cut it to 0.
        if (type_.stun > 0) {
            AddIn(kBoon, " +{}% {} {}  {}", Percent(type_.stunChance), Phrase("chance_to_stunn"),
                  SecondsToATenth(type_.stun), Phrase("stats_second_time_unit"));
        }
    }

    // A harvestable kind must have a resourceType, because its name is read here.
    void AddHarvest() {
        Add("\n{} {} {}", Phrase("stats_harvest_it_for_resources"), type_.resourceAmountTotal,
            type_.resourceType->name);
    }

    void AddResistances() {
        AddResistance(type_.beingKnockbackedFactor, "stats_knockback_resistance");
        AddResistance(type_.freezeAplicabilityFactor, "stats_freeze_resistance");
        AddResistance(type_.fireDamageFactor, "stats_fire_resistance");
        AddResistance(type_.poisonDamageFactor, "stats_poison_resistance");
    }

    // The factor is what the kind still suffers, the text what it is spared: 200 reads 80%, and 1
    // reads 99% because the division cuts off.
    void AddResistance(int sufferedFactor, std::string_view key) {
        if (sufferedFactor == 1000) return;
        Add("\n");
        AddIn(kBoon, "{} % {}", PercentLess(sufferedFactor), Phrase(key));
    }

    // Patterns are fixed in the code and phrases come in as arguments, so braces in a translation
    // are printed, not parsed.
    template <typename... Args>
    void Add(fmt::format_string<Args...> pattern, Args&&... args) {
        text_ += fmt::format(pattern, std::forward<Args>(args)...);
    }

    template <typename... Args>
    void AddIn(std::string_view color, fmt::format_string<Args...> pattern, Args&&... args) {
        Add("<color={}>{}</color>", color, fmt::format(pattern, std::forward<Args>(args)...));
    }

    const std::string& Phrase(std::string_view key) const { return phrases_.Text(key); }

    std::string Duration(int milliseconds) const {
        return fmt::format("{} {}", Whole(milliseconds), Phrase("stats_second_time_unit"));
    }

    // Both are borrowed, so they must outlive the writer.
    const ThingType& type_;
    const LocalizationManager& phrases_;
    std::string text_;
};

// The three storehouse levels own the same group, so only the first one qualifies.
bool OpensNewButtons(const ThingType& type) {
    if (!type.ownsButtonGroup || type.isWall) return false;
    return !type.previousLevelThingType || type.previousLevelThingType->ownsButtonGroup != type.ownsButtonGroup;
}

}  // namespace

// Tooltips are rebuilt from nothing, so a second run replaces them, while an older
// levelupImprovementText stays when OpensNewButtons says no.
void UpdateThingTexts(std::span<ThingType> thingTypes, const LocalizationManager& phrases) {
    for (ThingType& type : thingTypes) {
        type.toolTip = ToolTipWriter(type, phrases).Write();
        if (OpensNewButtons(type)) type.levelupImprovementText = phrases.Text("stats_new_recipes");
    }
}

}  // namespace tl
