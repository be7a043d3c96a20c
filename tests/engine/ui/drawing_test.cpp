/*
 * Draws user interface elements into an offscreen context and checks the pixels that come out,
 * along with how text is broken into lines and how many draw calls a canvas takes. A frame must
 * run before the overlay hook is raised, so that layout and input are settled when the drawing
 * starts. Rectangles come from ScreenRect in window pixels with y from the bottom, the same way
 * PixelAt and ReadPixels count, so they can be used for sampling directly. Sizes given to widgets
 * are in reference units, two to a pixel.
 */
#include <cstdlib>

#include "engine/render/render_hooks.h"
#include "engine/render/texture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/offscreen_context.h"
#include "ui_fixture.h"

namespace dravelin::test {
namespace {

constexpr Color kTextColor = Color::Hex(0xF4F6F8);
constexpr Color kPanelColor = Color::Hex(0x0C0F14);

// Compares colour channels from 0 to 1 and leaves alpha out, since what counts is the blended
// result on screen.
bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class Drawing : public testing::Test {
protected:
    OffscreenContext gl{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};

    void DrawFrame() {
        RunFrames(1);
        // Black is what the tests expect wherever nothing was drawn, so the clear has to come
        // after the frame and right before the overlay.
        gl.Clear(kBlack);
        RenderHooks::DrawOverlay.Raise();
    }

    // Rows of the window, from the bottom, that hold a pixel of that colour inside the rectangle.
    std::vector<int> RowsWith(Color color, const Rect& area) {
        const std::vector<std::uint8_t> pixels = gl.ReadPixels();
        std::vector<int> rows;
        for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(gl.Height(), static_cast<int>(area.Max().y));
             ++y) {
            for (int x = std::max(0, static_cast<int>(area.x));
                 x < std::min(gl.Width(), static_cast<int>(area.Max().x)); ++x) {
                // Four bytes to a pixel, row after row: in a window 960 wide, the pixel at x 3, y
                // 2 starts at byte (2 x 960 + 3) x 4 = 7692.
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * gl.Width() + x) * 4];
                if (Near({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, color, 0.03f)) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    }
};

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    // A width of 0 means no limit, so this gives the natural width that the narrower cases are
    // measured against.
    const TextLayout one = LayOutText("GARAGE STORE RANKING", FontStyle::Bold, 40, 0);
    ASSERT_EQ(one.lines.size(), 1u);
    const float width = one.Width();

    const TextLayout wrapped = LayOutText("GARAGE STORE RANKING", FontStyle::Bold, 40, width * 0.75f);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_LE(wrapped.lines[0].width, width * 0.75f);
    // The break falls at the last space that still fits, so the second line starts with RANKING
    // and not with the space before it.
    EXPECT_EQ(wrapped.lines[1].glyphs.front().codepoint, U'R');

    // A single word has no space to break at, so it is cut between letters and each piece must
    // still fit.
    const TextLayout broken = LayOutText("SUPERCALIFRAGILISTIC", FontStyle::Bold, 40, width * 0.3f);
    EXPECT_GE(broken.lines.size(), 3u);
    for (const auto& line : broken.lines) EXPECT_LE(line.width, width * 0.3f);

    const TextLayout lines = LayOutText("A\n\nB", FontStyle::Regular, 30, 0);
    EXPECT_EQ(lines.lines.size(), 3u);
    // The empty line counts, which makes three lines with two advances between them. The reach
    // from ascender to descender is added once, for the outer edges.
    EXPECT_NEAR(lines.Height(), 2 * lines.lineAdvance + lines.metrics.ascender - lines.metrics.descender, 1e-3f);
}

TEST_F(Drawing, WrappedTextShowsAsPixelsOfItsColourInsideItsRectangle) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& box = AddWidget(canvas, "Box", {0, 0}, {320, 400});
    Text& text = box.Add<Text>();
    text.text = "Near misses pay double in the two way mode";
    text.fontSize = 48;
    text.color = kTextColor;
    text.alignment = TextAlign::TopLeft;
    DrawFrame();

    const Rect area = box.Get<RectTransform>()->ScreenRect();
    const std::vector<int> rows = RowsWith(kTextColor, {0, 0, kWindow.x, kWindow.y});
    // Stops here if nothing was drawn, as front and back of an empty list must not be read.
    ASSERT_FALSE(rows.empty());
    // All of it inside the box, starting at its top, on several lines with gaps between them.
    EXPECT_GE(rows.front(), area.y);
    EXPECT_LE(rows.back(), area.Max().y);
    // The rows count from the bottom, so the last one is the top of the first line, which must lie
    // close under the upper edge.
    EXPECT_GT(rows.back(), area.Max().y - 10);
    int gaps = 0;
    // A jump of more than two rows is a blank band between two lines of text, and two such bands
    // separate three lines.
    for (std::size_t i = 1; i < rows.size(); ++i) gaps += rows[i] - rows[i - 1] > 2;
    EXPECT_GE(gaps, 2) << "three lines or more";
    EXPECT_TRUE(RowsWith(kTextColor, {0, 0, area.x - 1, kWindow.y}).empty());
    EXPECT_TRUE(RowsWith(kTextColor, {area.Max().x + 1, 0, kWindow.x, kWindow.y}).empty());
    // Saves a picture for a person to look at when the variable names a directory; the test does
    // not depend on it.
    if (const char* shot = std::getenv("DRAVELIN_TEST_SHOTS")) gl.WritePng(std::string(shot) + "/text.png");

    // Best fit shrinks it until it fits one short line.
    text.wrap = false;
    text.bestFit = true;
    text.minFontSize = 10;
    box.Get<RectTransform>()->sizeDelta = {500, 60};
    // No frame runs between the change of size and this reading, so the shown size has to follow
    // the rectangle on request. It has to fall below the font size of 48 set above but not under
    // minFontSize.
    EXPECT_LT(text.ShownFontSize(), 30);
    EXPECT_GE(text.ShownFontSize(), 10);
}

TEST_F(Drawing, RoundedPanelsAreCutAtTheirCorners) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = AddWidget(canvas, "Panel", {0, 0}, {400, 400});
    UiImage& image = panel.Add<UiImage>();
    image.color = Color::Hex(0xF26F00);
    image.cornerRadius = 40;
    DrawFrame();
    const Rect area = panel.Get<RectTransform>()->ScreenRect();
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.Center().x), static_cast<int>(area.Center().y)), image.color));
    // The radius of 40 units is 20 pixels. A pixel next to the corner is about 26 pixels from the
    // centre of the arc, so it lies outside and stays black. The middle of the left edge, tested
    // next, is not cut.
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.x) + 1, static_cast<int>(area.y) + 1), kBlack));
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.x) + 1, static_cast<int>(area.Center().y)), image.color));

    // A radial fill of a quarter covers the upper right quarter only.
    image.cornerRadius = 0;
    image.fillMethod = UiImage::FillMethod::Radial;
    image.fillAmount = 0.25f;
    DrawFrame();
    const Vec2 c = area.Center();
    // The panel is 200 pixels wide, so 50 pixels from the centre along both axes is the middle of
    // a quarter, well away from the edges of the fill.
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(c.x + 50), static_cast<int>(c.y + 50)), image.color));
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(c.x - 50), static_cast<int>(c.y + 50)), kBlack));
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(c.x + 50), static_cast<int>(c.y - 50)), kBlack));
}

TEST_F(Drawing, LargePanelsAndOutlinesShowNoSeams) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = AddWidget(canvas, "Panel", {-400, 0}, {700, 800});
    UiImage& fill = panel.Add<UiImage>();
    // The panel is translucent on purpose: if its rim and its inside overlapped, the shared pixels
    // would be blended twice and come out darker.
    fill.color = kPanelColor.WithAlpha(0.8f);
    fill.cornerRadius = 12;
    SceneObject& frame = AddWidget(canvas, "Frame", {450, 0}, {700, 800});
    UiImage& ring = frame.Add<UiImage>();
    ring.color = Color::Hex(0xF26F00);
    ring.cornerRadius = 24;
    ring.border = 8;
    // Clears to grey instead of using DrawFrame, as a dark panel on black would hide such
    // differences.
    gl.Clear(Color::Hex(0x808080));
    RunFrames(1);
    RenderHooks::DrawOverlay.Raise();

    // Across the panel, where its rim meets its inside, every pixel is the same.
    const Rect area = panel.Get<RectTransform>()->ScreenRect();
    const int y = static_cast<int>(area.Center().y);
    const Color inside = gl.PixelAt(static_cast<int>(area.Center().x), y);
    for (int x = static_cast<int>(area.x) + 1; x < static_cast<int>(area.Max().x) - 1; ++x) {
        // A tolerance of 0.005 lets a channel differ by one step of 255 and no more.
        ASSERT_TRUE(Near(gl.PixelAt(x, y), inside, 0.005f)) << x;
    }
    // An outline is drawn as its ring alone.
    const Rect outline = frame.Get<RectTransform>()->ScreenRect();
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(outline.Center().x), y), Color::Hex(0x808080)));
    // The border of 8 units is 4 pixels wide, so 2 pixels in lies on the ring and 6 pixels in is
    // past it, where the background must show. Both widgets are centred at the same height, which
    // is why y serves for both.
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(outline.x) + 2, y), ring.color));
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(outline.x) + 6, y), Color::Hex(0x808080)));
}

TEST_F(Drawing, AScrollViewClipsItsContent) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& view = AddWidget(canvas, "List", {0, 0}, {400, 200});
    view.Add<ScrollRect>();
    SceneObject& content = view.AddChild("Content");
    // Hung from the top of the view, the content is 1000 units high in a view of 200. Unclipped,
    // it would reach 400 pixels below the lower edge and colour the second pixel tested.
    content.Add<RectTransform>().Place({0.5f, 1}, {0, 0}, {400, 1000});
    content.Add<UiImage>().color = Color::Hex(0x4CD07D);
    view.Get<ScrollRect>()->content = content.Get<RectTransform>();
    DrawFrame();

    const Rect area = view.Get<RectTransform>()->ScreenRect();
    const Color green = Color::Hex(0x4CD07D);
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.Center().x), static_cast<int>(area.y) + 2), green));
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.Center().x), static_cast<int>(area.y) - 3), kBlack));
}

TEST_F(Drawing, ACanvasOfPanelsPicturesAndTextsTakesFewDrawCalls) {
    SceneObject& canvas = MakeCanvas();
    const std::uint8_t red[4] = {255, 0, 0, 255};
    // The tiles share one texture, which is what lets their pictures go out in a single call.
    const std::shared_ptr<Texture> picture = Texture::FromPixels(1, 1, red);
    const auto addTiles = [&](int count, float y) {
        for (int i = 0; i < count; ++i) {
            // Tiles are 120 wide and 140 apart, and the second row sits 300 higher with tiles 200
            // high, so none overlap. Their parts can therefore be drawn grouped by kind without
            // changing the picture.
            SceneObject& tile = AddWidget(canvas, "Tile", {-800.0f + 140.0f * static_cast<float>(i), y}, {120, 200});
            UiImage& back = tile.Add<UiImage>();
            back.color = kPanelColor;
            back.cornerRadius = 12;
            SceneObject& shot = AddWidget(tile, "Picture", {0, 20}, {100, 100});
            shot.Add<UiImage>().texture = picture;
            SceneObject& label = AddWidget(tile, "Label", {0, -70}, {120, 40});
            label.Add<Text>().text = "Car " + std::to_string(i);
        }
    };
    // The panels' insides, their rims, the pictures and the labels: a call each, however many tiles there are.
    addTiles(12, 0);
    DrawFrame();
    EXPECT_EQ(UiSystem::DrawCalls(), 4);
    addTiles(12, 300);
    DrawFrame();
    EXPECT_EQ(UiSystem::DrawCalls(), 4);

    // A dialog over the first tile hides its picture and label, though the tiles' runs come first.
    SceneObject& dialog = AddWidget(canvas, "Dialog", {-800, 0}, {130, 210});
    dialog.Add<UiImage>().color = Color::Hex(0xF26F00);
    DrawFrame();
    const Rect first = canvas.Child(0).Get<RectTransform>()->ScreenRect();
    EXPECT_TRUE(RowsWith(kTextColor, first).empty());
    EXPECT_TRUE(RowsWith(Color::Hex(0xFF0000), first).empty());
    // The neighbour's label must still be there, which shows that the empty results above come
    // from the dialog and not from missing text.
    EXPECT_FALSE(RowsWith(kTextColor, canvas.Child(1).Get<RectTransform>()->ScreenRect()).empty());
}

TEST_F(Drawing, ARawImageShowsAnyTexture) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& frame = AddWidget(canvas, "Video", {0, 0}, {200, 200});
    // Two pixels: blue on the left, yellow on the right.
    const std::uint8_t pixels[8] = {0, 0, 255, 255, 255, 255, 0, 255};
    RawImage& image = frame.Add<RawImage>();
    // Nearest filtering keeps the two colours apart; a linear filter would mix them at the places
    // sampled after the crop.
    image.texture = Texture::FromPixels(2, 1, pixels, Texture::Format::Rgba8, Texture::Filter::Nearest);
    DrawFrame();
    const Rect area = frame.Get<RectTransform>()->ScreenRect();
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.x + 10), static_cast<int>(area.Center().y)), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.Max().x - 10), static_cast<int>(area.Center().y)), {1, 1, 0, 1}));
    // The rectangle holds x, y, width and height as fractions of the texture, so this shows the
    // right half alone. Ten of 100 pixels in, the texture is now read at 0.5 + 0.1 x 0.5 = 0.55,
    // which is in the yellow pixel.
    image.uvRect = {0.5f, 0, 0.5f, 1};
    DrawFrame();
    EXPECT_TRUE(Near(gl.PixelAt(static_cast<int>(area.x + 10), static_cast<int>(area.Center().y)), {1, 1, 0, 1}));
}

}  // namespace
}  // namespace dravelin::test
