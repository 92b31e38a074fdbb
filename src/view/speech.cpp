/*
 * Turns what things say into bubbles and paints those in view. OnThingSpoke picks a handler by
 * remark; the handler chooses a phrase and either makes a bubble directly or goes through Shout,
 * which asks first whether the thing is silenced and afterwards silences its side in the tract.
 * Update ages the bubbles, drops the spent ones and passes the rest to Draw, which adds them to
 * the world as labels. Bubbles and silences both refer to a thing by its address, so
 * OnThingDestroyed and OnMatchClearing must arrive before the things are gone.
 */
#include "view/speech.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "content/monster_hunt_type.h"
#include "content/player_type.h"
#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "view/depths.h"
#include "view/map_space.h"
#include "view/stage.h"
#include "view/view_frame.h"

namespace tl {
namespace {

constexpr float kGreetingChance = 0.075F;
constexpr float kSantaChance = 0.2F;
constexpr float kMinDuration = 4;
constexpr float kMaxDuration = 14;

constexpr std::array kClaims{"player_power_to_you", "creature_talk_claim_tract_2", "creature_talk_claim_tract_3",
                             "creature_talk_claim_tract_4"};
constexpr std::array kBoredLines{"creature_talk_creature_talk_i_turned_into_pumpkin",
                                 "creature_talk_creature_talk_i_died_from_inactivity"};

// A second for every six characters, within reason.
float ReadingSeconds(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so an accented
    // letter weighs no more than a plain one.
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    // 60 characters give 10 seconds; 12 would give 2 and are raised to 4, and from 84 on it stays
    // at 14.
    return std::clamp(static_cast<float>(characters) / 6, kMinDuration, kMaxDuration);
}

constexpr TextStyle kBubbleText{.size = 23, .color = Color::Rgb(0x2A2140), .bold = true, .align = anchor::kCentre};
constexpr float kWidestText = 330;
constexpr Vec2 kPadding{36, 22};
constexpr float kTailLength = 15;

// Without the tail, about the tip of the tail.
Rect BubbleBox(const TextLayout& text) {
    const Vec2 size = text.size + kPadding;
    // Up is negative here. A text of 100 by 30 gives a box of 136 by 52, from -67 at the top to
    // -15 at the bottom.
    return {-size.x / 2, -kTailLength - size.y, size.x, size.y};
}

// With the tail.
Rect BubbleArea(const TextLayout& text) {
    const Rect box = BubbleBox(text);
    // Longer by the tail, so its lower edge lies at 0, on the tip.
    return Rect::At(box.Min(), box.Size() + Vec2{0, kTailLength});
}

// The origin is the tip of the tail. A bubble lifted over its neighbours' still leans its tail towards the speaker.
void PaintBubble(Painter& painter, const Pictures& pictures, const TextLayout& text, float speakerX) {
    constexpr float kCornerRoom = 30;
    const Rect box = BubbleBox(text);
    const float cornerRoom =
        std::min(kCornerRoom, box.width / 2);  // a short word's bubble is narrower than two corners
    // The clamp needs a lower bound that is not above the upper one. A box 50 wide with the full
    // corner room of 30 would give 5 and -5; with 25 both are 0 and the tail sits in the middle.
    // In a box from -68 to 68, a speaker at 100 gets the tail at 38.
    const float tailX = std::clamp(speakerX, box.x + cornerRoom, box.Max().x - cornerRoom);
    painter.DrawBox(box, Look::Plain(kWhite, 16).Pictured(pictures.speechBubble, 24));
    painter.DrawSprite(pictures.speechBubbleTail, SpritePose{.position = {tailX, 3 - kTailLength}});
    painter.DrawText(text, kBubbleText, Rect::Around(box.Centre(), {kWidestText, box.height}));
}

}  // namespace

// Nothing is heard from a hidden tract.
void Speech::OnThingSpoke(const Thing& thing, Remark remark) {
    // The handlers do not repeat these two tests.
    if (thing.hasBeenDestroyed || !thing.tract->isVisible) return;
    switch (remark) {
        case Remark::Greeting: return GreetWithTextBubble(thing);
        case Remark::ClaimTract: return ScreamPowerToName(thing);
        case Remark::Charge: return ScreamCharge(thing);
        case Remark::Retreat: return ScreamRetreat(thing);
        case Remark::CantRetreat: return ScreamCantRetreat(thing);
        case Remark::Santa: return ScreamSanta(thing);
        case Remark::Bored: return SayImBored(thing);
        case Remark::PickedUp:
            return CreateTextBubble(thing, stage_.Phrase("creature_talk_picked_up_a_followed_by_creaturename") + " " +
                                               thing.transportingThing->thingType->name);
        case Remark::OwnName: return CreateTextBubble(thing, thing.thingType->name + "!");
        case Remark::Alive: return CreateTextBubble(thing, stage_.Phrase("creature_talk_i_am_alive"));
        case Remark::BossDefeated: return ScreamBossDefeated(thing);
    }
}

void Speech::GreetWithTextBubble(const Thing& thing) {
    const ThingType& type = *thing.thingType;
    // A greeting heeds a silence but imposes none, as it does not go through Shout.
    if (thing.player != stage_.general.locallyControlledPlayer || IsSilent(thing)) return;
    if (type.level < 2) {
        if (type.isWall || stage_.engine.random.Value() >= kGreetingChance) return;
        // The later greetings are a soldier's.
        CreateTextBubble(thing, AnyLine("common_greeting", type.isBuilding || type.isHarvestable ? 3 : 9));
    } else if (thing.cameFromLevelUp) {
        // From level 2 on, a thing that did not come from a level-up says nothing.
        const std::string& bonus = type.levelupImprovementText;
        CreateTextBubble(thing,
                         bonus.empty()
                             ? stage_.Phrase("creature_talk_level_up_cheer")
                             : stage_.Phrase("creature_talk_level_up_details_text_followed_by_a_bonus") + " " + bonus);
    }
}

void Speech::ScreamPowerToName(const Thing& thing) {
    const bool isOurs = thing.player == stage_.general.locallyControlledPlayer;
    // With a chance to miss of 0, no ally in the tract escapes the silence, which keeps its
    // default length of 8000 ms.
    Shout(thing,
          isOurs ? stage_.Phrase(stage_.engine.random.Pick(kClaims))
                 : stage_.Phrase("creature_talk_power_to_playername") + " " + thing.player->playerType->name,
          {.chanceToMiss = 0});
}

void Speech::ScreamCharge(const Thing& thing) {
    Shout(thing, AnyLine("charge", 5), {});
}

void Speech::ScreamRetreat(const Thing& thing) {
    Shout(thing, AnyLine("retreat", 3), {});
}

void Speech::ScreamCantRetreat(const Thing& thing) {
    // Only the length is changed, from 8 to 15 seconds; an ally still misses the silence one time
    // in five.
    Shout(thing, AnyLine("no_where_to_retreat", 3), {.duration = 15000});
}

void Speech::ScreamSanta(const Thing& thing) {
    // One call in five gets as far as Shout, where a silenced thing still says nothing.
    if (stage_.engine.random.Value() < kSantaChance) Shout(thing, AnyLine("event_christmas", 3), {});
}

void Speech::SayImBored(const Thing& thing) {
    Shout(thing, stage_.Phrase(stage_.engine.random.Pick(kBoredLines)), {});
}

// There is no test for silence here, so a thing that was told to be quiet still announces the
// victory.
void Speech::ScreamBossDefeated(const Thing& thing) {
    constexpr int kLingering = 4000;
    // The upper end of Range is left out, so this draws 0 to 3 and names the boss one time in
    // four. That line stays four times as long as usual: 30 characters take 5 seconds to read and
    // are shown for 20,000 ms.
    if (stage_.engine.random.Range(0, 4) == 0) {
        const std::string& boss = stage_.general.selectedMonsterHuntType->name;
        CreateTextBubble(thing, boss + " " + stage_.Phrase("creature_talk_monstername_is_dead"), kLingering);
    } else {
        CreateTextBubble(thing, AnyLine("hurray", 3));
    }
    SilenceAlliesTextsInTract(thing, {});
}

void Speech::Shout(const Thing& thing, std::string text, Silence silence) {
    // This must come before the silencing, which does not leave out the speaker: a shout can
    // silence the one who gave it.
    if (IsSilent(thing)) return;
    CreateTextBubble(thing, std::move(text));
    SilenceAlliesTextsInTract(thing, silence);
}

void Speech::SilenceAlliesTextsInTract(const Thing& speaker, Silence silence) {
    for (const Thing* ally : speaker.tract->things) {
        // The chance is drawn anew for each ally. One who misses the silence may shout in turn and
        // so silence the others afresh.
        if (ally->player != speaker.player || stage_.engine.random.Value() < silence.chanceToMiss) continue;
        // The newest shout sets the time, whatever stood there before: one at 20,000 with the
        // default length gives 28,000.
        silentUntil_[ally] = stage_.general.levelDuration + silence.duration;
    }
}

bool Speech::IsSilent(const Thing& thing) const {
    const auto found = silentUntil_.find(&thing);
    // A thing silenced until 28,000 may speak at 28,000 exactly. Entries that have run out stay in
    // the map and do no more than fail this test.
    return found != silentUntil_.end() && found->second > stage_.general.levelDuration;
}

const std::string& Speech::AnyLine(std::string_view family, int count) {
    // The added 1 makes up for the excluded upper end: a count of 3 draws 1, 2 or 3.
    return stage_.Phrase(fmt::format("creature_talk_{}_{}", family, stage_.engine.random.Range(1, count + 1)));
}

void Speech::CreateTextBubble(const Thing& speaker, std::string text, int durationMultiplier) {
    stage_.sound.PlaySoundOnScreen(stage_.sound.textBubbleSound);
    // A speaker has one bubble at most, so new words replace the old at once.
    DestroyTextBubblesWithTarget(speaker);
    // The multiplier is the milliseconds shown for each second of reading. The text has to be
    // measured before it is moved into the bubble.
    const int duration = static_cast<int>(ReadingSeconds(text) * static_cast<float>(durationMultiplier));
    textBubbles_.push_back({&speaker, std::move(text), duration, ++lastSerial_});
}

void Speech::DestroyTextBubblesWithTarget(const Thing& speaker) {
    std::erase_if(textBubbles_, [&](const TextBubble& bubble) { return bubble.speaker == &speaker; });
}

void Speech::OnThingDestroyed(const Thing& thing) {
    DestroyTextBubblesWithTarget(thing);
    // A stale entry could silence a later thing that happens to get the same address.
    silentUntil_.erase(&thing);
}

void Speech::OnMatchClearing() {
    textBubbles_.clear();
    silentUntil_.clear();
}

void Speech::Update(const ViewFrame& frame) {
    // Ageing comes before the test of distance, so bubbles also run out while the camera is too
    // far away to read them.
    for (TextBubble& bubble : textBubbles_) bubble.age += stage_.general.dTime;
    std::erase_if(textBubbles_, [](const TextBubble& bubble) { return bubble.age >= bubble.duration; });
    if (frame.cameraDistance > kFurthestReadingDistance) return;

    for (const TextBubble& bubble : textBubbles_) {
        if (frame.Shows(*bubble.speaker->tract, bubble.speaker->currentPos)) Draw(frame, bubble);
    }
}

void Speech::Draw(const ViewFrame& frame, const TextBubble& bubble) const {
    constexpr float kLeastHeight = 0.9F;
    constexpr float kFadingTime = 150;

    const Pictures& pictures = stage_.pictures;
    // A picture 0.6 high would put the bubble at 0.72, so it is raised to 0.9.
    const float height = std::max(kLeastHeight, pictures.Of(*bubble.speaker->thingType).height + 0.12F);
    // Fades in and out over 150 ms at either end: in a bubble of 4000 ms, the ages 75 and 3925
    // both give 0.5.
    const float opacity =
        std::min(1.0F, static_cast<float>(std::min(bubble.age, bubble.duration - bubble.age)) / kFadingTime);
    const float scale = frame.TextScale();
    // Laid out once, for its place and for its painting.
    TextLayout text = LayOutText(stage_.engine.canvas.TextFonts(), bubble.text, kBubbleText, kWidestText);
    // Has to be worked out before the text is moved into the lambda below.
    const Rect area = BubbleArea(text);
    // The earlier bubbles keep their places, and those of neighbours stack above them.
    const LabelWish wish{.rank = label_rank::Bubble,
                         .serial = bubble.serial,
                         .box = Rect::At(area.Min() * scale, area.Size() * scale),
                         .moves = LabelMoves::Up};
    // The layout is unscaled, while the wish and the shift are in scaled units. So the painter is
    // scaled and the shift divided back: a label moved 40 to the right at scale 2 has its speaker
    // at -20. The painter's state is restored so that this scale and opacity do not reach whatever
    // is painted next.
    frame.world.AddLabel(MapToWorld(bubble.speaker->currentPos) + Vec2{0, height}, {layer::Bubbles}, wish,
                         [&pictures, text = std::move(text), opacity, scale](Painter& painter, Vec2 moved) {
                             const Painter::State before = painter.state;
                             painter.state.opacity *= opacity;
                             painter.state.transform.scale *= scale;
                             PaintBubble(painter, pictures, text, -moved.x / scale);
                             painter.state = before;
                         });
}

}  // namespace tl
