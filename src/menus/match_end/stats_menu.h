#pragma once

#include "menus/menu_screen.h"

namespace tl {

class Image;
class Label;
class ScrollList;

// The score and the statistics of the match that has just ended, counting up from zero.
class StatsMenu : public MenuScreen {
public:
    explicit StatsMenu(MainMenuButtons& menus);

    void ShowStatsMenu();
    // The next opening is that of another match.
    void ForgetMatch() { scoreIsRecorded_ = false; }

private:
    Panel ScorePanel();
    Panel Columns();
    Panel Buttons();

    void RecordScore();
    void Update() override;
    void WriteTexts(int score);
    std::string Verdict() const;
    void ExitStatsOption();

    float statsTween_ = 0;
    bool scoreIsRecorded_ = false;
    int formerHighScore_ = 0;
    int addedToTotal_ = 0;

    Label* scoreBigText_ = nullptr;
    Label* scoreSmallText_ = nullptr;
    Label* rankNameText_ = nullptr;
    Image* rankImage_ = nullptr;
    ScrollList* content_ = nullptr;
    Label* generalText_ = nullptr;
    Label* createdText_ = nullptr;
    Label* destroyedText_ = nullptr;
};

}  // namespace tl
