/*
 * Puts a label four metres out along z, draws it, and judges the label by how much of the image
 * has its colour and how wide its picture is; a frame runs after each text change, before
 * measuring.
 */
#include <gmock/gmock.h>

#include "engine/ui/world_text.h"
#include "render_fixture.h"

namespace dravelin::test {
namespace {

using WorldTextTest = RenderTest;

// The share of the picture's pixels that are close to the colour.
float ShareOf(const Image& image, Color wanted) {
    int close = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color seen = image.At(x, y);
            const Color difference = seen - wanted;
            // The comparison adds 0 or 1. Its limit is a squared distance: 0.2 off in one channel
            // gives 0.04 and counts, while 0.2 off in two gives 0.08 and does not.
            close += difference.r * difference.r + difference.g * difference.g + difference.b * difference.b < 0.05f;
        }
    }
    return static_cast<float>(close) / static_cast<float>(image.width * image.height);
}

TEST_F(WorldTextTest, ShowsItsLettersInItsColourAndMakesItsPictureAgainWhenTheTextChanges) {
    SceneObject& tag = SceneObject::Create("Name Tag");
    tag.SetPosition({0, 0, 4});
    WorldText& text = tag.Add<WorldText>();
    text.color = Color::Hex(0xF26F00);
    text.heightMetres = 1;
    text.SetContent("MMMM");
    RunFrames(1);

    const float shown = ShareOf(Draw(), text.color);
    EXPECT_GT(shown, 0.01f) << "the letters should show in their colour";
    const int wide = text.PictureWidth();

    text.SetContent("M");
    RunFrames(1);
    EXPECT_LT(text.PictureWidth(), wide / 2);
    EXPECT_LT(ShareOf(Draw(), text.color), shown / 2);

    text.SetContent("");
    RunFrames(1);
    EXPECT_EQ(ShareOf(Draw(), text.color), 0.0f);
}

}  // namespace
}  // namespace dravelin::test
