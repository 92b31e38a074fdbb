/*
 * Builds a hidden modal dialog once and lets Show fill it in for one resource. Both answers hide
 * it, and the onward one first asks the facade for a StimulateAD video. The button callbacks and
 * the heading capture this object and the facade, so both must still exist whenever the widgets
 * call them.
 */
#include "ads/tips.h"

#include "ads/onder_ad_mangger.h"
#include "content/manage_content.h"
#include "core/general.h"
#include "view/stage.h"
#include "view/window_widgets.h"

namespace tl {

Tips::Tips(Stage& stage, OnderADMangger& facade) : stage_(stage) {
    const auto no = [this] { bg_->visible = false; };
    const auto sure = [this, &facade] {
        facade.PlayVideoAds(ADType::StimulateAD);
        bg_->visible = false;
    };

    auto terms = Column().Gap(kMenuGap).Padding(8, 12).With(
        Label(Text::Phrase("start_bonus_question")).FontSize(28).Centred(),
        Row().Gap(kMenuGap).Justify(Alignment::Centre).With(Image().As(icon_).Size(88, 88), Heading([this] {
                                                                                                // The heading gets a function because the resource
                                                                                                // is unknown until Show. Text made here once would
                                                                                                // keep naming resource 0.
                                                                                                return Bonus();
                                                                                            }).FontSize(40)));
    auto answers =
        Footer(BackButton(no, "offer_decline").Named("No"), OnwardButton(stage, sure, "offer_watch").Named("Sure"));
    stage.layers.adverts.Add(Stack().Named("Tips").Fill().With(
        Stack()
            .Named("bg")
            .As(bg_)
            .Modal()
            .Fill()
            .Background(Style::kShade)
            .Hidden()
            .With(Window(stage, Text::Phrase("start_bonus_title"), 720, std::move(terms), std::move(answers)))));
}

// The id must be a valid index into both the stage's resource icons and the content's resource
// types.
void Tips::Show(int resourceId) {
    resourceId_ = resourceId;
    icon_->sprite = stage_.pictures.resourceIcons[resourceId];
    bg_->visible = true;
}

std::string Tips::Bonus() const {
    return fmt::format("+{} {}", General::kStartRewardAmount, stage_.content.resourceTypes[resourceId_].name);
}

}  // namespace tl
