#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/match_listener.h"

namespace tl {

class Stage;
struct ViewFrame;

// What things say, and the bubbles that they say it in. A shout silences the speaker's side in its tract for a while,
// so that a crowd does not talk at once.
class Speech : public MatchListener {
public:
    struct TextBubble {
        const Thing* speaker;
        std::string text;
        int duration;              // ms, which run on through a pause
        std::uint64_t serial = 0;  // in the order of saying
        int age = 0;
    };

    explicit Speech(Stage& stage) : stage_(stage) {}

    void Update(const ViewFrame& frame);
    const std::vector<TextBubble>& Bubbles() const { return textBubbles_; }

    void OnMatchClearing() override;
    void OnThingDestroyed(const Thing& thing) override;
    void OnThingSpoke(const Thing& thing, Remark remark) override;

private:
    struct Silence {
        int duration = 8000;
        float chanceToMiss = 0.2F;
    };

    void GreetWithTextBubble(const Thing& thing);
    void ScreamPowerToName(const Thing& thing);
    void ScreamCharge(const Thing& thing);
    void ScreamRetreat(const Thing& thing);
    void ScreamCantRetreat(const Thing& thing);
    void ScreamSanta(const Thing& thing);
    void SayImBored(const Thing& thing);
    void ScreamBossDefeated(const Thing& thing);
    void Shout(const Thing& thing, std::string text, Silence silence);
    void SilenceAlliesTextsInTract(const Thing& speaker, Silence silence);
    bool IsSilent(const Thing& thing) const;
    // One of the phrases "creature_talk_<family>_1" to "creature_talk_<family>_<count>".
    const std::string& AnyLine(std::string_view family, int count);

    void CreateTextBubble(const Thing& speaker, std::string text, int durationMultiplier = 1000);
    void DestroyTextBubblesWithTarget(const Thing& speaker);
    void Draw(const ViewFrame& frame, const TextBubble& bubble) const;

    Stage& stage_;
    std::vector<TextBubble> textBubbles_;
    std::unordered_map<const Thing*, int> silentUntil_;  // in match time
    std::uint64_t lastSerial_ = 0;
};

}  // namespace tl
