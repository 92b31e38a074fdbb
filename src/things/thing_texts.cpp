#include "things/thing_texts.h"

#include <fmt/core.h>

#include <cmath>

#include "content/manage_content.h"
#include "core/general.h"
#include "things/thing.h"

namespace tl {
namespace {

constexpr int kUnchanged = 1000;

constexpr std::string_view kGood = "7fcf20";
constexpr std::string_view kBad = "ff6c6c";
constexpr std::string_view kFrost = "6bbeee";
constexpr std::string_view kLife = "55ffc6";
constexpr std::string_view kAside = "cccccc";

int PercentMore(int factor) {
    return (factor - kUnchanged) / 10;
}

int PercentLess(int factor) {
    return (kUnchanged - factor) / 10;
}

float Decimal(int thousandths) {
    return static_cast<float>(thousandths) / 1000;
}

// Halves go to the even neighbour.
long Rounded(int thousandths) {
    return std::lrint(Decimal(thousandths));
}

// Writes a thing's tooltip, one paragraph at a time.
class Details {
public:
    Details(const Thing& thing, const General& general) : thing_(thing), type_(*thing.thingType), general_(general) {}

    std::string Write() {
        Head();
        if (type_.isWorker) Work();
        Auras();
        if (type_.canBeAttacked) {
            Health();
            Ailments();
        }
        if (type_.canAttack) {
            Damage();
            HitEffects();
        }
        if (type_.isHarvestable) Add("\n{} {}", thing_.resourceAmountTotal, type_.resourceType->name);
        if (type_.canBeAttacked) Resistances();
        Personal();
        return text_;
    }

private:
    void Head() {
        text_ = type_.name;
        const bool needsIntroducing =
            thing_.player != general_.locallyControlledPlayer || type_.altarType != AltarType::None;
        if (needsIntroducing && !type_.description.empty()) Add(". {}", type_.description);
    }

    void Work() {
        Add(". {}", Phrase("stats_gathers_resources"));
        const int profit = type_.workerProfitMultiplier;
        if (profit > kUnchanged) Tinted(" ", kGood, "{}: +{}%", Phrase("stats_bonus_resources"), PercentMore(profit));
        if (profit < kUnchanged) Tinted(" ", kBad, "{}: {}%", Phrase("stats_resource_waste"), PercentMore(profit));
    }

    void Auras() {
        const auto aura = [&](const std::string& key, int percent) {
            Tinted(". ", kGood, "{} {}% {}", Phrase(key + "1"), percent, Phrase(key + "2"));
        };
        if (type_.tractRegenFactor != kUnchanged) {
            aura("stats_tract_friends_heal_faster", PercentMore(type_.tractRegenFactor));
        }
        if (type_.tractCoolDownFactor != kUnchanged) {
            aura("stats_tract_friends_attack_faster", PercentLess(type_.tractCoolDownFactor));
        }
    }

    void Health() {
        Add("\n{}: {} / {}", Phrase("stats_health"), Rounded(thing_.hp), Rounded(thing_.hpMax));
        if (general_.developer.debugMode) Add("\nxp: {} / {}", Rounded(thing_.xp), Rounded(type_.xpToNextLevel));
        if (thing_.armor != 0) {
            Add(", {}: {}", Phrase("stats_armor"), thing_.armor);
            Tinted(" ", kAside, "({}% {})", PercentLess(thing_.damageTakeFactor), Phrase("stats_protection"));
        }
        if (thing_.extraLives > 0) Tinted(", ", kLife, "{}: {}", Phrase("stats_extra_lives"), thing_.extraLives);
    }

    void Ailments() {
        const auto drain = [&](const DamageOverTime& effect, std::string_view key) {
            if (effect.duration > 0) Tinted("", kBad, ", {}: -{}", Phrase(key), Decimal(effect.dps));
        };
        drain(thing_.poison, "stats_poisoned");
        drain(thing_.burn, "stats_burning");
        if (thing_.freezeDuration > 0) {
            Tinted("", kFrost, ", {}: {}%", Phrase("stats_frozen"), PercentLess(thing_.freezeFactor));
        }
        if (!type_.canBeHealed && !type_.isWall) Tinted("", kBad, ", {}", Phrase("stats_cant_be_healed"));

        const int sleepLeft = thing_.sleepingUntil - general_.levelDuration;
        if (sleepLeft > 0 && thing_.sleepingInitially) {
            Tinted("", kBad, ", {}", Phrase("stats_sleeping_until_awaken"));
        } else if (sleepLeft > 0) {
            Tinted("", kBad, ", {} {}", Phrase("stats_sleeping_for"), Seconds(sleepLeft));
        }
        if (type_.unSpawnDelay > 0) {
            Tinted("", kBad, ", {} {} {}", Phrase("stats_degrades_in_seconds"), Rounded(thing_.unSpawnDelay),
                   SecondsUnit());
        }
    }

    void Damage() {
        Add("\n{}: {}", Phrase("stats_damage"), Decimal(type_.damage));
        const int bonus = (thing_.damage - type_.damage) / 1000;
        if (bonus != 0) Tinted("", kGood, " +{}", bonus);
    }

    void HitEffects() {
        if (type_.poisonDuration > 0) {
            Tinted("", kGood, " +{} {} ({})", Decimal(type_.poisonDps), Phrase("stats_poison_damage"),
                   Seconds(type_.poisonDuration));
        }
        if (type_.targetSleepDuration > 0) {
            Tinted("", kGood, " + {} {}", Phrase("stats_target_falls_asleep_for"), Seconds(type_.targetSleepDuration));
        }
        if (type_.burnDuration > 0) {
            Tinted("", kGood, " +{}: {} ({})", Phrase("stats_burning_damage"), Decimal(type_.burnDps),
                   Seconds(type_.burnDuration));
        }
        if (type_.freezeDuration > 0) {
            Tinted("", kFrost, " +{}: {}% {} ( {})", Phrase("stats_freezing"), PercentLess(type_.freezeFactor),
                   Phrase("stats_slow_down"), Seconds(type_.freezeDuration));
        }
        if (type_.lifeStealFactor > 0) {
            Tinted("", kGood, " +{}: {}%", Phrase("stats_lifesteal"), type_.lifeStealFactor / 10);
        }
        if (type_.damageFactorToArmored > kUnchanged) {
            Tinted("", kGood, " +{}% {}", PercentMore(type_.damageFactorToArmored), Phrase("bonus_vs_armor"));
        }
        if (type_.stun > 0) {
            Tinted("", kGood, " +{}% {} {}  {}", type_.stunChance / 10, Phrase("chance_to_stunn"), type_.stun / 1000,
                   SecondsUnit());
        }
    }

    void Resistances() {
        const auto resistance = [&](int factor, std::string_view key) {
            if (factor != kUnchanged) Tinted("\n", kGood, "{} % {}", PercentLess(factor), Phrase(key));
        };
        resistance(type_.beingKnockbackedFactor, "stats_knockback_resistance");
        resistance(type_.freezeAplicabilityFactor, "stats_freeze_resistance");
        resistance(type_.fireDamageFactor, "stats_fire_resistance");
        resistance(type_.poisonDamageFactor, "stats_poison_resistance");
    }

    void Personal() {
        const std::string traits = GetTraitsString(thing_.traits, general_.content);
        if (!traits.empty()) Tinted("\n", kAside, "{}: {}", Phrase("stats_personal"), traits);
    }

    template <typename... Args>
    void Add(fmt::format_string<Args...> piece, Args&&... args) {
        text_ += fmt::vformat(piece, fmt::make_format_args(args...));
    }

    // The lead stays outside the colour.
    template <typename... Args>
    void Tinted(std::string_view lead, std::string_view colour, fmt::format_string<Args...> piece, Args&&... args) {
        Add("{}<color=#{}>{}</color>", lead, colour, fmt::vformat(piece, fmt::make_format_args(args...)));
    }

    const std::string& Phrase(std::string_view key) const { return general_.content.Text(key); }
    const std::string& SecondsUnit() const { return Phrase("stats_second_time_unit"); }
    std::string Seconds(int duration) const { return fmt::format("{} {}", duration / 1000, SecondsUnit()); }

    const Thing& thing_;
    const ThingType& type_;
    const General& general_;
    std::string text_;
};

}  // namespace

std::string GetTraitsString(const Traits& traits, const ManageContent& content) {
    std::string text;
    const auto add = [&](int factor, char sign, int (*percent)(int), std::string_view key) {
        if (factor != kUnchanged) text += fmt::format(" {}{}% {}", sign, percent(factor), content.Text(key));
    };
    add(traits.hpMaxFactor, '+', PercentMore, "trait_max_health");
    add(traits.xpMaxFactor, '-', PercentLess, "trait_xp_needed");
    add(traits.damageFactor, '+', PercentMore, "trait_damage");
    if (traits.regenFactor != kUnchanged) {
        text += fmt::format(" +{}{}", Decimal(traits.regenFactor), content.Text("trait_x_faster_healing"));
    }
    add(traits.profitFactor, '+', PercentMore, "trait_profit");
    add(traits.fireDamageFactor, '+', PercentLess, "trait_fire_resistance");
    add(traits.freezeFactorFactor, '+', PercentLess, "trait_frost_resistance");
    add(traits.poisonDamageFactor, '+', PercentLess, "trait_poison_resistance");
    add(traits.terrainPenaltyFactor, '+', PercentLess, "trait_faster_on_rough_terrain");
    return text;
}

std::string GetDetailsString(const Thing& thing, const General& general) {
    return Details(thing, general).Write();
}

}  // namespace tl
