/*
 * Breaks tooltip texts into lines and keeps the one box that shows them. A widget's hover callback
 * counts how long the pointer has rested, then calls ShowToolTip in each further frame. That call
 * places the box, restarts a short timer and notes the frame; Update runs the timer down in later
 * frames and hides the box once nobody asks any more.
 */
#include "view/tool_tip.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/widgets.h"
#include "view/style.h"

namespace tl {
namespace {

// In seconds. At 16 ms a frame, the box goes in the fourth frame after the last request.
constexpr float kToolTipDuration = 0.05F;
constexpr int kTooltipMaxLineLength = 56;
constexpr float kMaxWidth = 800;
constexpr float kGap = 8;

using Characters = std::span<const std::string_view>;

std::size_t MarkupLength(std::string_view text) {
    const auto opens = [&](std::string_view tag) { return text.starts_with(tag); };
    const bool isTag = opens("<b>") || opens("</b>") || opens("<color=#") || opens("</color>") || opens("</Color>");
    // A tag that is never closed makes find return npos, and adding 1 wraps that to 0, so it
    // counts as plain text.
    return isTag ? text.find('>') + 1 : 0;
}

// One entry a code point, with the markup that leads up to it. Markup at the very end stays in `text`.
std::vector<std::string_view> TakeCharacters(std::string_view& text) {
    std::vector<std::string_view> characters;
    for (;;) {
        std::size_t end = 0;
        while (const std::size_t tag = MarkupLength(text.substr(end))) end += tag;
        // Nothing but markup is left, or nothing at all. The caller still has to append it.
        if (end == text.size()) return characters;
        // Steps over the lead byte and then the UTF-8 continuation bytes. A bold tag followed by a
        // two-byte letter becomes one entry of five bytes.
        for (++end; end < text.size() && (text[end] & 0xC0) == 0x80;) ++end;
        characters.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

// Where the first line ends: at its own line break, or else at the last blank that fits, or else mid-word.
std::size_t LineEnd(Characters rest, std::size_t maxWidth) {
    // This reads one entry past the width, since a line break there takes no room. The rest must
    // therefore be longer than maxWidth, as the caller's loop ensures.
    for (std::size_t i = 0; i <= maxWidth; ++i) {
        if (rest[i].ends_with('\n')) return i;
    }
    // With width 5, \"aaa bbb ccc\" ends its first line at the blank at 3. A blank at 0 is passed
    // over, as it would leave an empty line.
    for (std::size_t i = maxWidth - 1; i > 0; --i) {
        if (rest[i].ends_with(' ')) return i;
    }
    return maxWidth;
}

bool HasChinese(std::string_view text) {
    // In UTF-8 a lead byte of 0xE3 or more starts at U+3000, so kana, Hangul and emoji count as
    // well. The cast is needed where char is signed.
    return std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0xE3; });
}

}  // namespace

std::string StringMaxWidth(std::string_view text, int maxWidth) {
    // A width of zero or less becomes 1, so that each round of the loop takes at least one
    // character.
    const std::size_t width = std::max(1, maxWidth);
    const std::vector<std::string_view> characters = TakeCharacters(text);
    std::string result;
    const auto append = [&](Characters part) {
        for (const std::string_view character : part) result += character;
    };

    Characters rest = characters;
    while (rest.size() > width) {
        const std::size_t end = LineEnd(rest, width);
        // After a cut at the full width, the next entry may itself be a blank; it is then taken
        // along and dropped too.
        const bool endsAtSeparator = rest[end].ends_with('\n') || rest[end].ends_with(' ');
        const std::size_t taken = endsAtSeparator ? end + 1 : end;
        append(rest.first(taken));
        // The separator is the last byte of its entry, so markup in front of it survives.
        if (endsAtSeparator) result.pop_back();
        result += '\n';
        rest = rest.subspan(taken);
    }
    append(rest);
    return result.append(text);
}

ToolTip::ToolTip(Canvas& canvas, Widget& layer, const Style& style) : canvas_(canvas) {
    // The label reads toolTipText_ through `this`, so the ToolTip has to stay at its address for
    // as long as the box exists.
    box_ = &layer.Add(Stack()
                          .Named("ToolTipGroup")
                          .Hidden()
                          .Background(style.toolTip)
                          .MaxWidth(kMaxWidth)
                          .Padding(18, 14)
                          .At(anchor::kTopLeft)
                          .StayOnScreen()
                          .IgnorePointer()
                          .With(Label([this] { return toolTipText_; }).FontSize(24)));
}

void ToolTip::Update() {
    // Not in the frame that asked for it, however long that frame is.
    if (canvas_.Time().FrameCount() == lastAskedFrame_) return;
    hideToolTipTimer_ -= canvas_.Time().DeltaSeconds();
    if (hideToolTipTimer_ <= 0) HideToolTip();
}

void ToolTip::HideToolTip() {
    box_->visible = false;
}

void ToolTip::ShowToolTip(const Rect& beside, std::string_view text) {
    // The text is broken only when it changes, though the request comes each frame.
    if (text != source_) {
        source_ = text;
        // Chinese has no blanks to break at, so it is left to the label, which knows where its lines may end.
        toolTipText_ = HasChinese(text) ? source_ : StringMaxWidth(text, kTooltipMaxLineLength);
    }
    // Here y grows downwards: on a canvas 1080 high, an area centred at 700 has its box above. The
    // pivot is the box's near edge, so a tall text grows away from the area.
    const bool goesAbove = beside.Centre().y > canvas_.Size().y / 2;
    box_->pivot = goesAbove ? anchor::kBottomLeft : anchor::kTopLeft;
    box_->offset = {beside.x, goesAbove ? beside.y - kGap : beside.Max().y + kGap};
    box_->visible = true;
    hideToolTipTimer_ = kToolTipDuration;
    lastAskedFrame_ = canvas_.Time().FrameCount();
}

std::function<void(Widget&)> ToolTip::OnHover(Text text, int delay) {
    // Each callback carries its own count, so widgets do not share their resting time.
    return [this, text = std::move(text), delay, mouseOverDuration = 0.0F](Widget& widget) mutable {
        mouseOverDuration = widget.IsHovered() ? mouseOverDuration + canvas_.Time().DeltaSeconds() * 1000 : 0;
        if (!widget.IsHovered() || mouseOverDuration < static_cast<float>(delay)) return;
        // The words are read afresh each time, so a text that changes under a resting pointer is
        // followed.
        const std::string words = text.Read(canvas_.translate);
        if (!words.empty()) ShowToolTip(widget.Bounds(), words);
    };
}

std::string ToolTip::ShownText() const {
    return box_->visible ? toolTipText_ : "";
}

}  // namespace tl
