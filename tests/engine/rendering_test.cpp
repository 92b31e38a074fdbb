/*
 * Draws sprites and widgets through the whole engine and checks pixels of the screenshot. The
 * fixture's tests make a picture from a function, load it as a sprite, run frames whose callback
 * adds it to the world, and read the result. The gallery test puts one large panel on the canvas,
 * plays a user on it and compares the title before and after a change of language. Sprites have to
 * be added anew in the frame callback, while widgets stay on the canvas once added.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/widgets.h"
#include "support/engine/baked_platform.h"
#include "support/engine/ui_driver.h"

namespace tl {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

// A world unit is 100 pixels of this screen, with the origin at (200, 200).
class RenderingOnScreen : public testing::Test {
protected:
    RenderingOnScreen() { engine.camera.orthographicSize = 2; }

    // The picture goes through PNG encoding and the asset store, so loading is exercised too. It
    // has to be stored under the path plus .png before Load, which takes the path without the
    // extension.
    Sprite MakeSprite(const std::string& path, int size, const std::function<Pixel(int, int)>& pixelAt,
                      Vec2 pivot = kCentrePivot) {
        Pixmap pixmap(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) pixmap.At(x, y) = pixelAt(x, y);
        }
        platform.assets.Put(path + ".png", EncodePng(pixmap));
        return engine.sprites.Load(path, pivot);
    }

    Pixmap Render(const std::function<void()>& update) {
        UiDriver(platform, engine, update).Frames();
        return platform.Screenshot();
    }

    // Rebuilds the bundle with platform.assets, the store MakeSprite fills, in the place of the
    // bundled assets. The values are positional, so their order has to follow the members of
    // Platform.
    Platform WithOwnAssets() {
        const Platform p = platform.Bundle();
        return {p.log,    p.clock,  p.dataFolder, platform.assets, p.input, p.renderer, p.fonts,     p.audio, p.video,
                p.screen, p.system, p.analytics,  p.http,          p.java,  p.adSdk,    p.transport, p.worker};
    }

    // Has to stay above engine, whose initialiser already calls WithOwnAssets on it.
    BakedPlatform platform{Resolution{400, 400}};
    Engine engine{WithOwnAssets()};
};

TEST_F(RenderingOnScreen, ATrimmedSpriteStandsOnItsPivotAndTakesItsPose) {
    // Only the top right quarter shows.
    const Sprite corner =
        MakeSprite("corner", 100, [](int x, int y) { return x >= 50 && y < 50 ? kRed : Pixel{}; }, {0, 0});
    // The pivot is the bottom left corner, so (275, 125), which is world (0.75, 0.75), falls in
    // the red quarter. With position (-1, -1) and scale 2, pixel (250, 150) is world (0.5, 0.5),
    // and (0.5 + 1) / 2 = 0.75 lands on the same spot of the sprite. An alpha of 0.2 over black
    // gives 255 * 0.2 = 51.
    const struct {
        WorldPose pose;
        int x, y;
        Pixel expected;
    } cases[] = {
        {{}, 275, 125, kRed},
        {{}, 225, 175, kBlackPixel},
        {{.flipX = true}, 125, 125, kRed},
        {{.rotation = 90}, 125, 125, kRed},
        {{.position = {-1, -1}, .scale = {2, 2}}, 250, 150, kRed},
        {{.tint = kWhite.WithAlpha(0.2F)}, 275, 125, {51, 0, 0, 255}},
        {{.flash = 1}, 275, 125, kWhitePixel},
        {{.flash = 1}, 225, 175, kBlackPixel},
    };
    // The enlarged sprite covers (225, 175) in red, so black there in the last case also shows
    // that sprites of earlier frames are gone.
    for (const auto& each : cases) {
        EXPECT_EQ(Render([&] { engine.world.Add(corner, each.pose); }).At(each.x, each.y), each.expected)
            << &each - cases;
    }
}

TEST_F(RenderingOnScreen, FarZoomNeitherShimmersNorDarkensEdges) {
    const Sprite stripes = MakeSprite("stripes", 333, [](int x, int) { return x % 2 ? kWhitePixel : kBlackPixel; });
    const Sprite blob = MakeSprite("blob", 100, [](int x, int y) { return x > y ? kWhitePixel : Pixel{}; });
    // 400 pixels now span 46 units, so the 333 columns of stripes shrink to about 29 pixels, more
    // than 11 columns in each. Averaging them gives middle grey, while picking single columns
    // would give black or white.
    engine.camera.orthographicSize = 23;
    const Pixmap grey = Render([&] { engine.world.Add(stripes, {}); });
    for (int x = 190; x < 210; ++x) EXPECT_NEAR(grey.At(x, 200).r, 128, 3);

    engine.background = kWhite;
    // The clear half of blob is black with zero alpha. Were that black mixed into the edge while
    // shrinking, a dark line would show on the white background.
    for (const Pixel& pixel : Render([&] { engine.world.Add(blob, {}); }).pixels) ASSERT_GE(pixel.r, 254);
}

TEST_F(RenderingOnScreen, ANineSliceKeepsItsBorderAndIsClippedAndFadedWithItsGroup) {
    // Columns 0 to 7 and 22 to 29 are red, and rows likewise, so the red edge lies within the
    // slice border of 10.
    const Sprite frame = MakeSprite("frame", 30, [](int x, int y) {
        return std::max(std::abs(2 * x - 29), std::abs(2 * y - 29)) > 14 ? kRed : kBlue;
    });
    // The canvas is 1920 / uiScale units wide, so a scale of 4.8 makes one unit one pixel.
    engine.canvas.uiScale = 1920.0F / 400;
    Widget& group = engine.canvas.Add(
        Stack().Size(300, 100).Clipped().With(Stack().Size(300, 300).Background(Look().Pictured(frame, 10))));
    const Pixmap shot = Render([] {});
    // The panel starts at x = 50, so these two samples are 6 and 10 pixels in. Plain stretching to
    // ten times the size would widen the red edge to 80 pixels and make both red.
    EXPECT_EQ(shot.At(56, 200), kRed);
    EXPECT_EQ(shot.At(60, 200), kBlue);
    // The inner stack reaches up to y = 50, but its parent begins at 150 and cuts it off.
    EXPECT_EQ(shot.At(200, 145), kBlackPixel);

    group.opacity = 0.2F;
    EXPECT_EQ(Render([] {}).At(200, 200), (Pixel{0, 0, 51, 255}));
}

TEST_F(RenderingOnScreen, ADamagedPictureIsReportedOnceAndDrawsNothing) {
    platform.AddPicture("cut_short", 50, 50);
    const Sprite damaged = engine.sprites.Load("cut_short");
    // The sprite is drawn in both rounds, yet one warning is expected in all, so the failure has
    // to be remembered between frames.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Render([&] { engine.world.Add(damaged, {}); }).At(200, 200), kBlackPixel);
    }
    EXPECT_EQ(platform.log.warnings.size(), 1U);
}

// The names given here are the handles by which the test below clicks, hovers and finds widgets.
// Captions are phrase keys, so the panel need not be rebuilt when the language changes.
Panel Gallery() {
    const auto say = Text::Phrase;
    const std::vector<int> rows{1, 2, 3, 4, 5, 6, 7, 8, 9};
    return Column().Framed().Width(1500).Padding(40).Gap(24).With(
        Label(say("title")).Named("Title").Title(),
        Row().Gap(16).With(Button(say("play")).Grow(), Button(say("play")).Grow().Disabled(),
                           Button(say("long")).Width(260), Button(say("play")).Named("Hovered").Grow()),
        Row()
            .Gap(40)
            .AlignChildren(Alignment::Start)
            .With(Column().Grow().Gap(16).With(Label(say("rich")), Label(say("long")).FontSize(18),
                                               Label(say("long")).Outline(2).Tint(kWhite).Bold(),
                                               Row().Gap(24).With(Toggle(say("play")).On(), Toggle(say("play")),
                                                                  Toggle(say("play")).On().Disabled()),
                                               Slider(0, 10).Value(7), Slider(0, 10).Value(2).Disabled(),
                                               InputField().Placeholder(say("long")), InputField().Named("Field")),
                  Column().Gap(16).With(Dropdown({say("play"), say("title"), "1920x1080"}).Named("Dropdown"),
                                        Space(170), Joystick()),
                  ScrollList().Size(300, 400).Gap(8).WithEach(rows,
                                                              [](int row) { return Button(std::to_string(row)); })));
}

TEST(WidgetGalleryOnScreen, EveryWidgetIsDrawnInBothLanguages) {
    // The lookup uses at, which throws on an unknown key, so each phrase key in Gallery needs an
    // entry here.
    const std::map<std::string_view, std::pair<std::string, std::string>> phrases{
        {"title", {"Tractlords Gallery", "领主 Gallery 画廊"}},
        {"play", {"Play", "开始游戏"}},
        {"long", {"Quickly judge the waxy griffin", "在每一块领地上建造农场和城墙"}},
        {"rich",
         {"Workers gather <color=#7fcf20>wood</color>, <b>food</b> and <color=#F6EF0DFF>gold</color>, and carry them "
          "to the nearest storehouse. Broken <color=#12>markup</b> stays as text. AVATAR, jig.",
          "工人采集<color=#7fcf20>木材</color>、<b>食物</b>和<color=#F6EF0DFF>黄金</color>，"
          "并把它们运到最近的仓库。敌人会袭击你的领地（尤其在夜里），请尽早修建城墙！"}}};
    BakedPlatform platform(Resolution{1280, 720});
    Engine engine(platform.Bundle());
    UiDriver player(platform, engine);
    bool chinese = false;
    engine.background = Color::Rgb(0x4d7a3c);
    engine.canvas.translate = [&](std::string_view key) {
        return chinese ? phrases.at(key).second : phrases.at(key).first;
    };
    engine.canvas.Add(Gallery());

    // Counts the pixels of exactly the title's gold on the row through its centre, as a rough
    // fingerprint of the drawn letters. Each call takes a new screenshot, so the result depends on
    // when it is called.
    const auto goldInTitle = [&] {
        const Pixmap shot = platform.Screenshot();
        const int y = static_cast<int>(player.CentreOf("Title").y);
        int count = 0;
        for (int x = 0; x < shot.width; ++x) count += shot.At(x, y) == Pixel{0xe9, 0xb9, 0x49, 255};
        return count;
    };
    player.Click("Field");
    player.Type("My save 存档");
    player.Hover("Hovered");
    platform.SaveScreenshot("widgets_english");
    const int english = goldInTitle();
    // Sampled 60 pixels beside the centre, to read the button's fill and not its caption.
    const Vec2 onButton = player.CentreOf("Hovered") + Vec2{60, 0};
    const Pixel hovered = platform.Screenshot().At(static_cast<int>(onButton.x), static_cast<int>(onButton.y));
    EXPECT_NEAR(hovered.b, engine.canvas.theme.button.hover.fill.b * 255, 1);

    // translate reads this flag by reference, so widgets already on the canvas change their
    // language in the frames that follow.
    chinese = true;
    player.Click("Dropdown");
    player.Hover("Option1");
    platform.SaveScreenshot("widgets_chinese");
    // Both minimums are needed, since a title that had vanished would also differ from the English
    // count.
    EXPECT_GT(english, 40);
    EXPECT_GT(goldInTitle(), 20);
    EXPECT_NE(goldInTitle(), english);
}

}  // namespace
}  // namespace tl
