/*
 * Draws small widget trees into an offscreen window and checks single pixels of the screenshot.
 * Tests add widgets to one canvas layer, call Draw to refresh the shot and read colours through
 * At, in canvas units from the middle of the screen. Some also count draws or triangles, to see
 * what was batched or left out. A shot goes stale as soon as a widget changes, so Draw has to come
 * before the next check.
 */
#include "engine/host/OffscreenWindow.h"
#include "engine/render/Preparer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

constexpr Color kRed = Rgb(0xff0000);
constexpr Color kBlue = Rgb(0x0000ff);

class CanvasRendererTest : public EngineTest {
protected:
    template <class T = Image>
    T& Add(Widget& parent, Vec2 size, Vec2 at = Vec2(0))
    {
        T& widget = parent.AddChild<T>();
        widget.SetSize(size);
        widget.position = Vec3(at, 0);
        return widget;
    }

    /// A red square of 40 units, with a blue one of 10 in its top left corner.
    const Sprite* MakeSprite(const std::string& name, const std::string& attributes = "")
    {
        Bitmap picture(40, 40, {255, 0, 0, 255});
        picture.Paste(Bitmap(10, 10, {0, 0, 255, 255}), 0, 0);
        // The SVG gives the size and attributes but contains no shapes, so the colours can only
        // come from the PNG.
        dataDir.Write("UIsprite/" + name + ".svg", R"(<svg width="40" height="40" )" + attributes + "/>");
        std::filesystem::create_directory(dataDir.Path() / "sprites");
        picture.SavePng(dataDir.Path() / "sprites" / (name + ".png"));
        engine.assets.AddRoot(dataDir.Path());
        return &engine.sprites.Get(name);
    }

    void Draw() { shot = window.Screenshot(); }

    /// The colour, as 0xrrggbb, at a distance in canvas units from the middle of the screen.
    int At(float x, float y) const
    {
        // Canvas y points up while bitmap rows run downwards, hence the minus sign.
        const Vec2 pixel = Vec2(shot.width, shot.height) / 2.0f + Vec2(x, -y) * engine.screen.PixelsPerUnit();
        const Rgba8 color = shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return color.r << 16 | color.g << 8 | color.b;
    }

    OffscreenWindow window{engine};
    Widget& layer = engine.canvas.AddLayer("test");
    Bitmap shot;
};

TEST_F(CanvasRendererTest, GroupsFadeGreyAndMaskWhatIsBelowThemInALetterboxedWindow)
{
    engine.screen.Resize({800, 480});
    Widget& mask = Add<Widget>(layer, {200, 200}, {0, 400});
    mask.clipsChildren = true;
    mask.alpha = 0.4f;
    Add(mask, {600, 600}).color = kRed;
    Widget& disabled = Add<Widget>(layer, {200, 200});
    disabled.greyed = true;
    Add(disabled, {200, 200}).color = kRed;
    Add(layer, {5000, 200}, {0, -400}).color = kBlue;
    Draw();

    // Full red at alpha 0.4 is 0.4 * 255 = 102, or 0x66. The next point lies 10 units outside the
    // mask, though the red child reaches that far.
    EXPECT_EQ(At(90, 490), 0x660000);
    EXPECT_EQ(At(110, 400), 0);
    // Red and green are nearly equal once the colour is greyed; plain red would put them 255
    // apart.
    EXPECT_NEAR(At(0, 0) >> 16, At(0, 0) >> 8 & 0xff, 8);
    EXPECT_EQ(At(710, -400), 0x0000ff);
    EXPECT_EQ(At(730, -400), 0) << "nothing is drawn on the bars";
}

TEST_F(CanvasRendererTest, SlicesKeepTheirCornersAndPicturesMeetWithoutSeams)
{
    Add(layer, {400, 200}, {0, 400}).sprite = MakeSprite("sliced", R"(data-slice="16 16 16 16")");
    // The squares span -51 to -11 and -11 to 29, so they share an edge at -11 that the loop below
    // walks across.
    for (const float x : {-31.0f, 9.0f})
        Add(layer, {40, 40}, {x, 15}).sprite = MakeSprite("plain");
    Draw();

    EXPECT_EQ(At(-196, 496), 0x0000ff);
    // This point is 14 units from the left edge, past the 10 units of blue. Had the picture been
    // stretched to 400 units, the blue would be 100 wide and cover it.
    EXPECT_EQ(At(-186, 496), 0xff0000);
    EXPECT_EQ(At(-196, 304), 0xff0000);
    for (float x = -49; x < 28; x += 2)
        ASSERT_EQ(At(x, 15), 0xff0000) << x;
    EXPECT_EQ(At(33, 15), 0);
}

TEST_F(CanvasRendererTest, ShowsWhatACameraDrawsIntoASprite)
{
    const auto texture = std::make_shared<RenderTexture>(RenderTexture{32, 32});
    Add(layer, {200, 200}).sprite = &engine.sprites.Add("preview", texture);
    Draw();
    EXPECT_EQ(At(0, 0), 0) << "nothing has been drawn there yet";

    // The scene has no meshes, so the blue can only be the background with which this camera
    // clears its texture.
    Camera& camera = engine.scene.Root().AddChild().Add<Camera>();
    camera.targetTexture = texture;
    camera.background = kBlue;
    Draw();
    EXPECT_EQ(At(90, 90), 0x0000ff);
    EXPECT_EQ(At(110, 90), 0);
}

TEST_F(CanvasRendererTest, FillsShowTheirShareOfAnImage)
{
    struct Case {
        FillMethod method;
        float amount;
        bool fromEnd;
        /// The quarters that show, clockwise from the top right.
        std::string shown;
    };
    using enum FillMethod;
    // The radial samples sit in the middle of their quarters, at 0.125, 0.375, 0.625 and 0.875 of
    // a turn. An amount of 0.2 therefore shows one quarter and 0.7 shows three; from the end, 0.7
    // starts at 0.3 and misses the first.
    const Case cases[]{{Horizontal, 0.5f, false, "..##"}, {Horizontal, 0.4f, true, "##.."},
                       {Vertical, 0.4f, false, ".##."},   {Radial, 0.2f, false, "#..."},
                       {Radial, 0.7f, false, "###."},     {Radial, 0.7f, true, ".###"},
                       {Radial, 0, false, "...."},        {Radial, 1, false, "####"}};

    Image& image = Add(layer, {400, 400});
    for (const Case& fill : cases) {
        image.fillMethod = fill.method;
        image.fillAmount = fill.amount;
        image.fillFromEnd = fill.fromEnd;
        Draw();
        std::string shown;
        for (const Vec2 quarter : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)})
            shown += At(quarter.x * 100, quarter.y * 100) == 0 ? '.' : '#';
        EXPECT_EQ(shown, fill.shown) << NameOf(fill.method) << ' ' << fill.amount;
    }
}

TEST_F(CanvasRendererTest, TextHasItsOutlineRoundItAndItsShadowBelow)
{
    Text& text = Add<Text>(layer, {600, 600});
    text.SetText("I");
    text.format.size = 400;
    text.outlineColor = kBlue;
    text.outline = text.shadow = 0.1f;
    Draw();

    // The letter is 292 units tall.
    EXPECT_EQ(At(0, 140), 0xffffff);
    // Half the letter is 146 units and the outline adds 0.1 * 400 = 40, so blue ends at 186. The
    // shadow lies 40 lower and reaches -226, which takes in the point at -220.
    EXPECT_EQ(At(0, 180), 0x0000ff);
    EXPECT_EQ(At(0, 192), 0);
    EXPECT_EQ(At(0, -220), 0x0000ff);
}

TEST_F(CanvasRendererTest, ACurtainSparesWhatIsBehindItOnlyWhileNoneOfThatShows)
{
    Add(layer, {3000, 3000}).color = kRed;
    Image& curtain = Add(layer, engine.screen.CanvasSize());
    curtain.color = kBlue;
    curtain.curtain = true;
    Draw();
    // Two triangles make one rectangle, so the red image behind the curtain was not drawn at all.
    EXPECT_EQ(window.GetRenderer().Stats().triangles, 2);

    curtain.position.y = 20;
    Draw();
    // Moving the curtain up by 20 bares a strip at the bottom of the screen, and this point lies
    // in it.
    EXPECT_EQ(At(0, -950), 0xff0000);

    curtain.position.y = 0;
    curtain.alpha = 0.4f;
    Draw();
    // Blue at 0.4 over red leaves 0.6 * 255 = 0x99 of red and adds 0.4 * 255 = 0x66 of blue.
    EXPECT_EQ(At(0, 0), 0x990066);
}

TEST_F(CanvasRendererTest, APreparedCopyStandsInUntilTheDetailHasLoaded)
{
    Add(layer, {800, 800}).sprite = MakeSprite("enlarged");
    Draw();
    const Bitmap finished = shot;

    Preparer preparer(engine, window.GetCanvasRenderer());
    layer.DestroyChildren();
    // The pixels are the same as those of "enlarged", so the first shot shows what this one must
    // become. The different name keeps it from being the sprite already loaded.
    Add(layer, {800, 800}).sprite = MakeSprite("prepared");
    while (!preparer.IsDone())
        preparer.Work();
    Draw();
    EXPECT_EQ(At(-350, 350), 0x0000ff);
    EXPECT_EQ(At(0, 0), 0xff0000);
    EXPECT_FALSE(shot.pixels == finished.pixels);

    // The limit on frames makes the test fail instead of hang if the detail does not arrive.
    for (int frame = 0; frame < 1000 && shot.pixels != finished.pixels; ++frame)
        Draw();
    EXPECT_TRUE(shot.pixels == finished.pixels);
}

TEST_F(CanvasRendererTest, BatchingKeepsTheOrderOfWhatOverlaps)
{
    for (float y = -800; y <= 800; y += 200) {
        Image& button = Add(layer, {300, 150}, {0, y});
        button.color = kRed;
        Add<Text>(button, {300, 150}).SetText("I");
    }
    Add(layer, {100, 100}).color = kBlue;
    Draw();

    EXPECT_EQ(At(0, 200), 0xffffff);
    EXPECT_EQ(At(0, 0), 0x0000ff);
    // Nine buttons, nine letters and one square take three draws. The square cannot join the
    // buttons, because it has to cover the middle letter.
    EXPECT_EQ(window.GetRenderer().Stats().draws, 3);
}

} // namespace
} // namespace fc
