/*
 * Shows the score and the statistics of an ended match while they count up, and leads on to the
 * next screen. ShowStatsMenu records the score once per match and restarts the count-up; Update
 * then brings statsTween_ closer to 1 each frame and has all texts written anew. The progress
 * already holds its final values by then, so WriteTexts works back from what RecordScore noted.
 * ForgetMatch has to run before another match's statistics open, or that score is not recorded.
 */
#include "menus/match_end/stats_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/thing_type.h"
#include "core/general.h"
#include "engine/engine.h"
#include "menus/match_end/match_report.h"
#include "menus/menu_screens.h"
#include "menus/menu_widgets.h"
#include "view/stage.h"

namespace tl {
namespace {

constexpr float kFirstShare = 0.01F;
// Each frame covers a fiftieth of what is left, so the numbers race at first and then slow down.
// From 0.01 it takes a little under 200 frames to reach kNearlyAll.
constexpr float kShareOfRestEachFrame = 0.02F;
// Such steps only creep towards 1, so from here on Update sets the share to 1 itself.
constexpr float kNearlyAll = 0.98F;

// Small creatures are drawn larger than life, but not so much that they blur.
constexpr float kLargestRankZoom = 2;

// The letters are as large as lets nearly every line stay whole.
Label StatsColumn(const Canvas& canvas, const char* name) {
    // The size is chosen anew each frame, so it follows a resized window. The handler keeps a
    // reference to the canvas, which must outlive the label.
    return Label().Named(name).Grow().EachFrame([&canvas](Label& label) {
        constexpr float kRoomyCanvas = 1700;
        label.fontSize = canvas.Size().x < kRoomyCanvas ? 22.0F : 26.0F;
    });
}

}  // namespace

StatsMenu::StatsMenu(MainMenuButtons& menus) : MenuScreen(menus, "StatsMenu") {
    auto body = Column().Gap(12).With(
        Label().Named("ScoreBig").As(scoreBigText_).Title().OneLine().Height(72),
        Row().Grow().Gap(kMenuGap).AlignChildren(Alignment::Stretch).With(ScorePanel().Grow(), Columns().Grow(3)));
    root_.Add(Page(stage_, Text::Phrase("stats_title"), std::move(body), Buttons()));
}

void StatsMenu::ShowStatsMenu() {
    // The exchange sets the flag and returns its former value, so coming back to this screen does
    // not add the same score again.
    if (!std::exchange(scoreIsRecorded_, true)) RecordScore();
    statsTween_ = kFirstShare;
    content_->ScrollToTop();
    // Written before the screen shows, so that the texts of the last opening do not flash up.
    WriteTexts(0);
    Show();
}

Panel StatsMenu::ScorePanel() {
    auto rays = Image(stage_.pictures.Named("treasury/halo")).Fill().EachFrame([this](Image& image) {
        constexpr double kDegreesPerSecond = -6;
        // The angle comes from the clock rather than from a sum over frames, so the speed does not
        // depend on the frame rate: one turn a minute.
        image.rotation = static_cast<float>(stage_.engine.time.Seconds() * kDegreesPerSecond);
    });
    return Inset(stage_)
        .Named("ScorePanel")
        .With(Stack().Grow().With(std::move(rays), Image().Named("RankImage").As(rankImage_).Fill()),
              Heading({}).Named("RankName").As(rankNameText_).Centred().OneLine().Height(40),
              Label().Named("ScoreSmall").As(scoreSmallText_).FontSize(24).Centred().OneLine().Height(72));
}

Panel StatsMenu::Columns() {
    const Canvas& canvas = stage_.engine.canvas;
    auto columns = Row()
                       .Gap(kMenuGap)
                       .AlignChildren(Alignment::Start)
                       .With(StatsColumn(canvas, "FinishedStatsGeneral").As(generalText_),
                             StatsColumn(canvas, "FinishedStatsCreated").As(createdText_),
                             StatsColumn(canvas, "FinishedStatsDestroyed").As(destroyedText_));
    return Inset(stage_).With(ScrollList().Named("GameEndStatsContent").As(content_).Grow().With(std::move(columns)));
}

Panel StatsMenu::Buttons() {
    const auto again = [this](const char* name, std::string_view phrase, Widget::Handler action) {
        return MenuButton(Text::Phrase(phrase), std::move(action)).Named(name).MinSize(260, 0).VisibleWhen([this] {
            return !general_.isNetworkGame && !general_.isWatchingReplay;
        });
    };
    return Row().Gap(kMenuGap).With(
        again("Restart", "menus_restart", [this] { general_.RestartLevel(stage_.DrawSeed()); }),
        again("NewGame", "menus_new_game",
              [this] { menus_.screens->gameModes.NewGameGameModeFromLevelFinishedScreen(); }),
        Spacer(), OnwardButton(stage_, [this] { ExitStatsOption(); }));
}

// At once, so that the score is kept however the player leaves. The count-up only acts it out.
void StatsMenu::RecordScore() {
    // The former total and high score must be read before the progress changes. A replay records
    // nothing, so addedToTotal_ becomes 0 and both numbers stand still.
    Progress& progress = general_.progress;
    const int formerTotal = progress.totalScoreEver;
    formerHighScore_ = progress.highScore;
    if (!general_.isWatchingReplay) progress.RecordScore(general_.score);
    addedToTotal_ = progress.totalScoreEver - formerTotal;
}

void StatsMenu::Update() {
    // The share is exactly 1 only by this assignment, which makes the comparison reliable. The
    // frame that sets it writes nothing; the next one writes the full values.
    if (statsTween_ != 1 && statsTween_ >= kNearlyAll) {
        statsTween_ = 1;
        return;
    }
    const int score = CountedUp(general_.score, statsTween_);
    statsTween_ += (1 - statsTween_) * kShareOfRestEachFrame;
    WriteTexts(score);
}

void StatsMenu::WriteTexts(int score) {
    const Progress& progress = general_.progress;
    // Stays at the former high score until the counting score passes it. With 500 before and 800
    // now, a score of 300 shows 500, one of 650 shows 650.
    const int highScore = std::clamp(score, formerHighScore_, progress.highScore);
    // Takes off the part of the gain not yet counted. If 300 points raised the total from 1000 to
    // 1300, a score of 100 shows 1300 - 200 = 1100.
    const int total = progress.totalScoreEver - std::max(0, addedToTotal_ - score);
    scoreBigText_->text = fmt::format("{}{}: {}", Verdict(), stage_.Phrase("game_end_stats_score"), score);
    scoreSmallText_->text = fmt::format("{}: {}\n{}: {}", stage_.Phrase("game_end_stats_highscore"), highScore,
                                        stage_.Phrase("game_end_stats_total_score"), total);

    const Rank rank = GetThingTypeFromScore(stage_.content, score);
    rankImage_->sprite = stage_.pictures.Of(rank.thingType).land.still;
    rankImage_->maxSize = rankImage_->sprite.PixelSize() * kLargestRankZoom;
    rankNameText_->text =
        fmt::format("{} {}: {}", stage_.Phrase("game_end_stats_rank"), rank.index, rank.thingType.name);

    const MatchReport report(general_, statsTween_);
    generalText_->text = report.GeneralText();
    createdText_->text = report.CreatedText();
    destroyedText_->text = report.DestroyedText();
}

std::string StatsMenu::Verdict() const {
    // A match that was quit has neither verdict, so the line starts with the word for the score.
    if (general_.levelFinishResult == MatchResult::Quit) return {};
    const bool won = general_.levelFinishResult == MatchResult::Won;
    return stage_.Phrase(won ? "game_end_stats_victory" : "game_end_stats_defeat") + "! ";
}

void StatsMenu::ExitStatsOption() {
    // Only a victory leads through the vault. Otherwise the screen of unlocked items comes next,
    // which passes itself by when it has nothing to show.
    if (general_.levelFinishResult == MatchResult::Won) {
        menus_.screens->vault.ShowTreasureMenu(VaultEntrance::Victory);
    } else {
        menus_.screens->unlocked.OpenOrPassBy();
    }
}

}  // namespace tl
