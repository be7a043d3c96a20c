/*
 * Builds each ad from the kit's parts when it is asked for and destroys it when it closes. The two
 * full-screen ads share one builder, which lays out the cover, picture and texts and hands back
 * the panel, to which each adds its own button; the rewarded ad also gets a component that polls
 * the time left. The canvases are made once and kept while the ads under them come and go. Showing
 * an ad first removes the one before it, so at most one full-screen ad and one banner stand at a
 * time, each independent of the other.
 */
#include "content/screens/ads/house_ad_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/common/ui_key_enter.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{1100, 660};
constexpr Vec2 kPictureSize{1004, 300};
constexpr float kPictureLift = 92;
constexpr float kPictureInset = 8;
// Slim enough to sit in the bottom margin of the screens, below every control.
constexpr Vec2 kBannerSize{900, 40};
constexpr float kBannerLift = 4;
constexpr Color kCover = Color::Hex(0x05070A, 0.86f);

// Keeps the rewarded video's countdown and button true to the time left.
class RewardedCountdown : public Component {
public:
    // Polled at every update rather than counted down here, so the caller's clock is the only one.
    // Left empty, it reads as no time left.
    std::function<float()> secondsLeft;
    Ref<Text> note;
    Ref<Text> buttonLabel;

private:
    void OnUpdate() override {
        const float left = secondsLeft ? secondsLeft() : 0;
        if (note) {
            // Rounded up, so that 4.2 s reads as 5 and 0.3 s as 1: a zero never shows while the
            // button still says CLOSE.
            note->text = left > 0 ? fmt::format("Your reward in {} s", static_cast<int>(std::ceil(left)))
                                  : std::string("Reward earned");
        }
        if (buttonLabel) buttonLabel->text = left > 0 ? "CLOSE" : "COLLECT";
    }
};

}  // namespace

namespace {

// A canvas of the ads' own, made on first use, that outlives scene loads.
SceneObject& CanvasOf(Ref<SceneObject>& root, const char* name, int sortingOrder) {
    // The reference is the view's own member, so the canvas made here is found again on the next
    // call.
    if (!root) {
        SceneObject& made = SceneObject::Create(name);
        made.SurviveSceneLoads();
        made.Add<Canvas>().sortingOrder = sortingOrder;
        root = made;
    }
    return *root;
}

}  // namespace

SceneObject& HouseAdView::Root() {
    return CanvasOf(root_, "House Ads", kSortingOrder);
}

SceneObject& HouseAdView::BannerRoot() {
    return CanvasOf(bannerRoot_, "House Banner", kBannerSortingOrder);
}

SceneObject& HouseAdView::MakeFullScreen(const HouseAd& ad, const char* kind) {
    CloseFullScreen();
    SceneObject& cover = AddFill(Root(), fmt::format("{} Ad", kind));
    AddImage(cover, kCover);
    // The cover is the parent of all that the ad adds, so this one reference is enough to take
    // down the panel, the button and the countdown together.
    fullScreen_ = cover;

    SceneObject& panel = AddBox(cover, "Panel", kPanelSize);
    AddImage(panel, kDialogFill, kRadius);
    Text& sponsor = AddLabel(panel, "Sponsor", "FROM THE SHOWROOM", kSmallText, kMuted, TextAlign::Left);
    sponsor.GetRect().Place({0, 1}, {kMargin, -kMargin}, {kPanelSize.x - 2 * kMargin, 36});

    SceneObject& picture = AddBox(panel, "Picture", kPictureSize);
    picture.Get<RectTransform>()->SetAnchoredPosition({0, kPictureLift});
    AddImage(picture, kPanelRaised, kRadius);
    if (ad.picture && ad.picture->Width() > 0 && ad.picture->Height() > 0) {
        // As tall as the frame, and as wide as the photograph's shape makes it.
        const float height = kPictureSize.y - 2 * kPictureInset;
        // A 1600 by 900 photograph comes out 284 high and about 505 wide; the width stops at 988,
        // inside the frame.
        const float width =
            std::min(height * static_cast<float>(ad.picture->Width()) / static_cast<float>(ad.picture->Height()),
                     kPictureSize.x - 2 * kPictureInset);
        SceneObject& shown = AddBox(picture, "Shown", {width, height});
        shown.Add<RawImage>().texture = ad.picture;
    } else {
        // Without a picture of the car, its sign in the accent stands in the frame.
        AddIcon(picture, icon::kCar, kPictureSize.y * 0.6f, kAccent).GetRect().Stretch();
    }
    Text& title = AddLabel(panel, "Title", ad.title, kTitleText, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 0}, {kMargin, 196}, {kPanelSize.x - 2 * kMargin, 60});
    Text& tagline = AddLabel(panel, "Tagline", ad.tagline, kBodyText, kMuted, TextAlign::Left);
    tagline.GetRect().Place({0, 0}, {kMargin, 152}, {kPanelSize.x - 2 * kMargin, 40});
    return panel;
}

// The button only runs the given action: the ad stays up until CloseFullScreen or the next
// full-screen ad.
void HouseAdView::ShowInterstitial(const HouseAd& ad, Action close) {
    SceneObject& panel = MakeFullScreen(ad, "Interstitial");
    // The one way on from the ad, so in the accent.
    Button& button = MakeButton(panel, "Close Ad", "CLOSE", ButtonStyle::Main);
    button.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin}, {240, 88});
    button.onClick.AddListener(std::move(close));
    button.Object().Add<ZD_UIKeyEnter>().inputName = "Cancel";
}

// The button works before the time is up too, and the action is not told which word it showed, so
// whoever passes it must judge from its own clock whether the reward is due.
void HouseAdView::ShowRewarded(const HouseAd& ad, std::function<float()> secondsLeft, Action close) {
    SceneObject& panel = MakeFullScreen(ad, "Rewarded");
    Text& note = AddLabel(panel, "Countdown", "", kBodyText, kGold, TextAlign::Left);
    note.GetRect().Place({0, 0}, {kMargin, kMargin + 24}, {600, 40});
    // Made for the longer of its two words, so that both show at one size.
    Button& button = MakeButton(panel, "Close Ad", "COLLECT", ButtonStyle::Main);
    button.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin}, {240, 88});
    button.onClick.AddListener(std::move(close));
    button.Object().Add<ZD_UIKeyEnter>().inputName = "Cancel";

    RewardedCountdown& countdown = panel.Add<RewardedCountdown>();
    countdown.secondsLeft = std::move(secondsLeft);
    countdown.note = note;
    countdown.buttonLabel = button.Object().GetInChildren<Text>();
    // The label was made with the longer word; without this it would offer the reward until the
    // countdown's first update.
    if (countdown.buttonLabel) countdown.buttonLabel->text = "CLOSE";
}

void HouseAdView::ShowBanner(const HouseAd& ad) {
    HideBanner();
    SceneObject& banner = BannerRoot().AddChild("Banner Ad");
    banner.Add<RectTransform>().Place({0.5f, 0}, {0, kBannerLift}, kBannerSize);
    AddImage(banner, kPanel, kRadius);
    Text& text = AddLabel(banner, "Text", fmt::format("{}  ·  {}", ad.title, ad.tagline), kSmallText, kText);
    text.GetRect().Stretch(24, 0, 24, 0);
    banner_ = banner;
}

void HouseAdView::HideBanner() {
    if (banner_) banner_->Destroy();
    // Cleared so that a second call finds nothing to destroy. The canvas stays for the next
    // banner.
    banner_ = nullptr;
}

void HouseAdView::CloseFullScreen() {
    if (fullScreen_) fullScreen_->Destroy();
    fullScreen_ = nullptr;
}

}  // namespace dravelin::screens
