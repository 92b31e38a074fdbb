/*
 * Builds the texts that describe a thing, either as one tooltip or as single rows for a panel.
 * Both entry functions make a short-lived Details, whose writers append to one string, so the
 * order of calls is the order on screen. Many writers stay silent when their value is neutral or
 * absent, and some take a lead, the separator to put before their text if they do write.
 * GetTraitsString works without Details and supplies the part about personal traits.
 */
#include "things/thing_texts.h"

#include <fmt/core.h>

#include <cmath>

#include "content/manage_content.h"
#include "core/general.h"
#include "things/thing.h"

namespace tl {
namespace {

// Factors are in thousandths, so 1000 means times one. Writers compare with it to leave out
// effects that change nothing.
constexpr int kUnchanged = 1000;

constexpr std::string_view kGood = "7fcf20";
constexpr std::string_view kBad = "ff6c6c";
constexpr std::string_view kFrost = "6bbeee";
constexpr std::string_view kLife = "55ffc6";
constexpr std::string_view kAside = "cccccc";

// The pointer to member lets one function, Resist, read whichever factor an entry names.
struct Resistance {
    int ThingType::*factor;
    std::string_view key;
    StatsRow row;
};

// A new entry appears in the tooltip at its place in this order, and in the panel through the
// default branch of WriteRow, without a case of its own.
constexpr Resistance kResistances[] = {
    {&ThingType::beingKnockbackedFactor, "stats_knockback_resistance", StatsRow::KnockbackResistance},
    {&ThingType::freezeAplicabilityFactor, "stats_freeze_resistance", StatsRow::FreezeResistance},
    {&ThingType::fireDamageFactor, "stats_fire_resistance", StatsRow::FireResistance},
    {&ThingType::poisonDamageFactor, "stats_poison_resistance", StatsRow::PoisonResistance},
};

// 1250 gives 25 and 800 gives -20. Integer division drops the remainder, so 1009 gives 0.
int PercentMore(int factor) {
    return (factor - kUnchanged) / 10;
}

// For factors where less is better: 750 gives 25.
int PercentLess(int factor) {
    return (kUnchanged - factor) / 10;
}

float Decimal(int thousandths) {
    return static_cast<float>(thousandths) / 1000;
}

// Halves go to the even neighbour.
long Rounded(int thousandths) {
    // With the default rounding mode 2500 becomes 2 and 3500 becomes 4. Health of 400 therefore
    // reads 0 though some is left.
    return std::lrint(Decimal(thousandths));
}

// The tooltip and the panel say much the same, though not in quite the same words.
enum class Place { ToolTip, Panel };

// Writes about a thing, one piece at a time.
class Details {
public:
    // Keeps references, so the thing, its type and general must outlive the object. text_ is not
    // cleared between calls, so a second row written with the same object would be added to the
    // first.
    Details(const Thing& thing, const General& general, Place place)
        : thing_(thing), type_(*thing.thingType), general_(general), inPanel_(place == Place::Panel) {}

    std::string WriteToolTip() {
        // Has to come first, because Head assigns text_ where the other writers append; anything
        // written earlier would be lost.
        Head();
        if (type_.isWorker) Profit(". ", "stats_gathers_resources", type_.workerProfitMultiplier);
        HealingAura(". ");
        AttackAura(". ");
        if (type_.canBeAttacked) Condition();
        if (type_.canAttack) {
            Add("\n{}: ", Phrase("stats_damage"));
            Damage();
        }
        Resource("\n");
        for (const Resistance& resistance : kResistances) Resist(resistance, "\n");
        Personal("\n", " ");
        return text_;
    }

    std::string WriteRow(StatsRow row) {
        // Runs a writer that takes no lead, provided the condition holds. The condition can also
        // guard the writer: Experience dereferences nextLevelThingType without a test of its own.
        const auto when = [this](bool holds, void (Details::*write)()) {
            if (holds) (this->*write)();
        };
        switch (row) {
            case StatsRow::Altar: return type_.altarType != AltarType::None ? type_.description : "";
            case StatsRow::Health: when(type_.canBeAttacked, &Details::HealthRow); break;
            case StatsRow::Damage: when(type_.canAttack, &Details::Damage); break;
            case StatsRow::Armor: when(type_.canBeAttacked && thing_.armor != 0, &Details::Armor); break;
            case StatsRow::Resource: Resource(""); break;
            case StatsRow::Experience: when(type_.nextLevelThingType, &Details::Experience); break;
            case StatsRow::DropOff:
                if (type_.isDropOff) Profit("", "other_can_bring_resources_here", type_.dropOffMultiplier);
                break;
            case StatsRow::Worker:
                if (type_.isWorker) Profit("", "stats_gathers_resources", type_.workerProfitMultiplier);
                break;
            case StatsRow::HealingAura: HealingAura(""); break;
            case StatsRow::AttackAura: AttackAura(""); break;
            case StatsRow::ExtraLives:
                if (type_.canBeAttacked) ExtraLives("");
                break;
            case StatsRow::CantBeHealed:
                if (type_.canBeAttacked) CantBeHealed("");
                break;
            case StatsRow::Sleep: when(type_.canBeAttacked, &Details::Sleep); break;
            case StatsRow::Personal: Personal("", ""); break;
            default:
                // Resistance rows are found through the table. A row that is in neither the cases
                // nor the table, such as Count, leaves the text empty.
                for (const Resistance& resistance : kResistances) {
                    if (resistance.row == row) Resist(resistance, "");
                }
        }
        return text_;
    }

private:
    void Head() {
        text_ = type_.name;
        // The local player's own things go by name alone, unless they are altars.
        const bool needsIntroducing =
            thing_.player != general_.locallyControlledPlayer || type_.altarType != AltarType::None;
        if (needsIntroducing && !type_.description.empty()) Add(". {}", type_.description);
    }

    // At exactly 1000 the phrase stands alone. 1250 adds +25% with a written plus sign, while 800
    // adds -20%, whose minus comes from PercentMore itself.
    void Profit(std::string_view lead, std::string_view key, int profit) {
        Add("{}{}", lead, Phrase(key));
        if (profit > kUnchanged) Tinted(" ", kGood, "{}: +{}%", Phrase("stats_bonus_resources"), PercentMore(profit));
        if (profit < kUnchanged) Tinted(" ", kBad, "{}: {}%", Phrase("stats_resource_waste"), PercentMore(profit));
    }

    void HealingAura(std::string_view lead) {
        if (type_.tractRegenFactor == kUnchanged) return;
        Aura(lead, "stats_tract_friends_heal_faster", PercentMore(type_.tractRegenFactor));
    }

    void AttackAura(std::string_view lead) {
        if (type_.tractCoolDownFactor == kUnchanged) return;
        // A shorter cool-down is a faster attack, so the figure is the share saved: a factor of
        // 800 gives 20%.
        Aura(lead, "stats_tract_friends_attack_faster", PercentLess(type_.tractCoolDownFactor));
    }

    // The sentence is stored as two phrases, under the key with 1 and with 2 added, so that the
    // number can stand between them.
    void Aura(std::string_view lead, const std::string& key, int percent) {
        Tinted(lead, kGood, "{} {}% {}", Phrase(key + "1"), percent, Phrase(key + "2"));
    }

    // The parts after the numbers begin with a comma because they continue the same line; in debug
    // mode they follow the experience instead.
    void Condition() {
        Add("\n{}: {} / {}", Phrase("stats_health"), Rounded(thing_.hp), Rounded(thing_.hpMax));
        if (general_.developer.debugMode) Add("\nxp: {} / {}", Rounded(thing_.xp), Rounded(type_.xpToNextLevel));
        if (thing_.armor != 0) {
            Add(", {}: ", Phrase("stats_armor"));
            Armor();
        }
        ExtraLives(", ");
        Drain(thing_.poison, "stats_poisoned");
        Drain(thing_.burn, "stats_burning");
        Frost("stats_frozen");
        CantBeHealed(", ");
        Sleep();
        Decay();
    }

    // Armour, extra lives, healing and sleep have panel rows of their own, so they are left out
    // here, unlike in Condition.
    void HealthRow() {
        Add("{} / {}", Rounded(thing_.hp), Rounded(thing_.hpMax));
        Frost("stats_ongoing_frozen");
        Drain(thing_.poison, "stats_ongoing_poisoned");
        Drain(thing_.burn, "stats_ongoing_burning");
        Decay();
    }

    void Armor() {
        Add("{}", thing_.armor);
        // The percentage comes from damageTakeFactor, not from the armour value: a factor of 700
        // reads as 30%.
        Tinted(" ", kAside, "({}% {})", PercentLess(thing_.damageTakeFactor), Phrase("stats_protection"));
    }

    void ExtraLives(std::string_view lead) {
        if (thing_.extraLives > 0) Tinted(lead, kLife, "{}: {}", Phrase("stats_extra_lives"), thing_.extraLives);
    }

    // The comma sits inside the coloured text, as an effect is written after the health figures in
    // both places. A dps of 1500 reads as -1.5.
    void Drain(const DamageOverTime& effect, std::string_view key) {
        if (effect.duration > 0) Tinted("", kBad, ", {}: -{}", Phrase(key), Decimal(effect.dps));
    }

    void Frost(std::string_view key) {
        if (thing_.freezeDuration > 0) Tinted("", kFrost, ", {}: {}%", Phrase(key), PercentLess(thing_.freezeFactor));
    }

    void CantBeHealed(std::string_view lead) {
        // Walls are passed over, so the warning does not appear on them even when they cannot be
        // healed.
        if (!type_.canBeHealed && !type_.isWall) Tinted("", kBad, "{}{}", lead, Phrase("stats_cant_be_healed"));
    }

    // Things asleep from the start get no countdown, just the notice that they sleep until
    // awakened. For others 4900 left reads as 4, since Seconds drops the fraction.
    void Sleep() {
        const int sleepLeft = thing_.sleepingUntil - general_.levelDuration;
        if (sleepLeft > 0 && thing_.sleepingInitially) {
            Tinted("", kBad, ", {}", Phrase("stats_sleeping_until_awaken"));
        } else if (sleepLeft > 0) {
            Tinted("", kBad, ", {} {}", Phrase("stats_sleeping_for"), Seconds(sleepLeft));
        }
    }

    void Decay() {
        // The type tells whether there is any decay, the thing how much time is left.
        if (type_.unSpawnDelay > 0) {
            Tinted("", kBad, ", {} {} {}", Phrase("stats_degrades_in_seconds"), Rounded(thing_.unSpawnDelay),
                   SecondsUnit());
        }
    }

    void Damage() {
        Add("{}", Decimal(type_.damage));
        // The bonus is what this thing has beyond its type, in whole points: 7400 against 5000
        // gives +2, and a difference under 1000 is left out.
        const int bonus = (thing_.damage - type_.damage) / 1000;
        if (bonus != 0) Tinted(inPanel_ ? " " : "", kGood, "{}+{}", inPanel_ ? "" : " ", bonus);
        HitEffects();
    }

    // Reads the type alone, so changes to the single thing do not show here. Each effect brings
    // its own blank and plus sign and can therefore follow any other.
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
            const std::string duration = Seconds(type_.freezeDuration);
            Tinted("", kFrost, " +{}: {}% {} {}", Phrase("stats_freezing"), PercentLess(type_.freezeFactor),
                   Phrase("stats_slow_down"), inPanel_ ? duration : "( " + duration + ")");
        }
        if (type_.lifeStealFactor > 0) {
            Tinted("", kGood, " +{}: {}%", Phrase("stats_lifesteal"), type_.lifeStealFactor / 10);
        }
        if (inPanel_ && type_.stealFactor > 0) Tinted("", kGood, " +{}", Phrase("stats_bonus_resources_from_kills"));
        if (type_.damageFactorToArmored > kUnchanged) {
            Tinted("", kGood, " +{}% {}", PercentMore(type_.damageFactorToArmored), Phrase("bonus_vs_armor"));
        }
        // Chance and duration have different scales: a stunChance of 250 is 25%, a stun of 2000 is
        // 2 seconds.
        if (type_.stun > 0) {
            Tinted("", kGood, " +{}% {} {}  {}", type_.stunChance / 10, Phrase("chance_to_stunn"), type_.stun / 1000,
                   SecondsUnit());
        }
    }

    void Resource(std::string_view lead) {
        // resourceType is dereferenced without a test, so a harvestable type must have one.
        if (type_.isHarvestable) Add("{}{} {}", lead, thing_.resourceAmountTotal, type_.resourceType->name);
    }

    // It turns green halfway to the next level.
    void Experience() {
        // With xpMax at 10000, 4999 is still plain and 5000 is green.
        if (thing_.xp < thing_.xpMax / 2) {
            Add("{} / {}", Rounded(thing_.xp), Rounded(thing_.xpMax));
        } else {
            Tinted("", kGood, "{} / {}", thing_.xp / 1000, thing_.xpMax / 1000);
        }
        const ThingType& next = *type_.nextLevelThingType;
        Add(" {}: {}", Phrase("stats_next_level"), next.name);
        if (!next.levelupImprovementText.empty()) Tinted(" ", kGood, "({})", next.levelupImprovementText);
    }

    // The factor scales what the thing suffers, so 600 is shown as 40 %. One above 1000 gives a
    // negative figure, such as -30 % for 1300.
    void Resist(const Resistance& resistance, std::string_view lead) {
        const int factor = type_.*resistance.factor;
        if (!type_.canBeAttacked || factor == kUnchanged) return;
        Tinted(lead, kGood, "{} % {}", PercentLess(factor), Phrase(resistance.key));
    }

    void Personal(std::string_view lead, std::string_view gap) {
        const std::string traits = GetTraitsString(thing_.traits, general_.content);
        if (!traits.empty()) Tinted(lead, kAside, "{}:{}{}", Phrase("stats_personal"), gap, traits);
    }

    // make_format_args keeps references and needs lvalues, hence args without forwarding; vformat
    // finishes the text while they are still alive.
    template <typename... Args>
    void Add(fmt::format_string<Args...> piece, Args&&... args) {
        text_ += fmt::vformat(piece, fmt::make_format_args(args...));
    }

    // The lead stays outside the colour.
    template <typename... Args>
    void Tinted(std::string_view lead, std::string_view color, fmt::format_string<Args...> piece, Args&&... args) {
        // The piece is formatted first and passed on as an argument, so braces in a phrase or name
        // are not taken for placeholders.
        Add("{}<color=#{}>{}</color>", lead, color, fmt::vformat(piece, fmt::make_format_args(args...)));
    }

    const std::string& Phrase(std::string_view key) const { return general_.content.Text(key); }
    const std::string& SecondsUnit() const { return Phrase("stats_second_time_unit"); }
    std::string Seconds(int duration) const { return fmt::format("{} {}", duration / 1000, SecondsUnit()); }

    const Thing& thing_;
    const ThingType& type_;
    const General& general_;
    bool inPanel_;
    std::string text_;
};

}  // namespace

std::string GetTraitsString(const Traits& traits, const ManageContent& content) {
    std::string text;
    // The sign is a fixed character and percent picks the direction. An xpMaxFactor of 800 with
    // '-' and PercentLess reads -20%, a damageFactor of 1100 with '+' and PercentMore reads +10%.
    const auto add = [&](int factor, char sign, int (*percent)(int), std::string_view key) {
        if (factor != kUnchanged) text += fmt::format(" {}{}% {}", sign, percent(factor), content.Text(key));
    };
    add(traits.hpMaxFactor, '+', PercentMore, "trait_max_health");
    add(traits.xpMaxFactor, '-', PercentLess, "trait_xp_needed");
    add(traits.damageFactor, '+', PercentMore, "trait_damage");
    // Healing is given as a multiple, not a percentage, so it does not go through add: 1500 is
    // written as 1.5.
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
    return Details(thing, general, Place::ToolTip).WriteToolTip();
}

std::string GetStatsRowText(StatsRow row, const Thing& thing, const General& general) {
    return Details(thing, general, Place::Panel).WriteRow(row);
}

}  // namespace tl
