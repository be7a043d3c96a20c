#include <GLES3/gl3.h>

#include "engine/host/window.h"
#include "engine/render/render_hooks.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace dravelin::test {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// Draws the widgets into the window's framebuffer and reads it back, RGBA from the bottom row up.
std::vector<std::uint8_t> DrawAndRead() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    RenderHooks::DrawOverlay.Raise();
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Shaders, buffers and glyph pages die with a drawing context; the widgets make theirs again in the next one.
TEST(Window, WidgetsDrawAgainInANewDrawingContext) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = AddWidget(canvas, "Panel", {0, 0}, {1920, 1080});
    UiImage& image = panel.Add<UiImage>();
    image.color = Color::Hex(0xF26F00);
    image.cornerRadius = 12;
    // White text over the top half of the window.
    Text& label = AddWidget(panel, "Label", {0, 270}, {1920, 540}).Add<Text>();
    label.text = "RACE";
    label.fontSize = 300;

    for (int round = 0; round < 2; ++round) {
        Window::Open({.width = kWidth, .height = kHeight, .offscreen = true});
        RunFrames(1);
        const std::vector<std::uint8_t> pixels = DrawAndRead();
        const std::uint8_t* low = &pixels[(kHeight / 4 * kWidth + kWidth / 2) * 4];
        EXPECT_NEAR(low[0], 0xF2, 2) << round;
        EXPECT_NEAR(low[1], 0x6F, 2) << round;
        int white = 0;
        for (std::size_t i = kWidth * kHeight / 2 * 4; i < pixels.size(); i += 4) white += pixels[i + 1] > 240;
        EXPECT_GT(white, 500) << round;
        Window::Close();
    }
}

TEST(Window, WidgetsComeOverTheRenderersPicture) {
    Window::Open({.width = kWidth, .height = kHeight, .offscreen = true});
    Renderer::Initialize();
    SceneObject& canvas = MakeCanvas();
    SceneObject& bar = canvas.AddChild("Bar");
    bar.Add<RectTransform>().Place({0, 0}, {0, 0}, {960, 200});
    bar.Add<UiImage>().color = Color::Hex(0x4CD07D);
    RunFrames(1);
    Renderer::RenderFrame();
    const Image picture = Renderer::ReadPixels();
    // The bar covers the lower left quarter's corner: 960 x 200 units are 160 x 33 pixels here.
    const Color inside = picture.At(80, 16), outside = picture.At(240, 16);
    EXPECT_NEAR(inside.g, Color::Hex(0x4CD07D).g, 0.02f);
    EXPECT_GT(std::abs(outside.g - inside.g), 0.1f);
    Renderer::Shutdown();
    Window::Close();
}

}  // namespace
}  // namespace dravelin::test
