#include "content/screens/intro/intro_screen.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kBarSize{960, 88};
constexpr float kBarBottom = 160;

}  // namespace

void MakeIntroScreen(SceneObject& canvas, Intro& intro) {
    SceneObject& video = AddFill(canvas, "Video");
    RawImage& picture = video.Add<RawImage>();
    picture.color = kWhite;
    picture.raycastTarget = false;
    intro.image = &picture;

    SceneObject& cover = AddFill(canvas, "Black Cover");
    AddImage(cover, kBlack).raycastTarget = false;
    intro.blackImage = &cover;

    // The loading screen keeps the intro's last picture, black with the name, and adds the bar.
    SceneObject& loading = AddFill(canvas, "Loading Screen");
    AddImage(loading, Color::Hex(0x0B0C0F)).raycastTarget = false;
    Text& title = AddLabel(loading, "Title", "DRAVELIN", kBigNumber * 1.6f, kText, TextAlign::Center, kTitleFont);
    title.GetRect().Place({0.5f, 0.5f}, {0, 60}, {1200, 160});
    Slider& bar = MakeSlider(loading, "Loading Bar", "LOADING", kBarSize);
    bar.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kBarBottom}, kBarSize);
    bar.interactable = false;
    // A bar that nobody moves needs no handle.
    if (bar.handleRect) bar.handleRect->Object().SetActive(false);
    intro.loadingScreenSlider = &bar;
    intro.fakeLoadingScreen = &loading;
    loading.SetActive(false);
}

}  // namespace dravelin::screens
