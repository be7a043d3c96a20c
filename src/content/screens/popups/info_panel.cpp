/*
 * Builds three panels of one layout for the info displayer: not enough money, a reward and a
 * general notice. AddInfoPanel makes each with its own cover, hidden at first, and connects its
 * button to the displayer's CloseInfo. The displayer then receives the covers to show and the
 * texts to fill.
 */
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/popups/popups.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{860, 400};
constexpr float kBadgeSize = 128;
constexpr Vec2 kButtonSize{280, kControlHeight};

namespace glyph {
constexpr const char* kWallet = "\xEE\xA1\x90";  // U+E850
constexpr const char* kInfo = "\xEE\xA2\x8E";    // U+E88E
}  // namespace glyph

// The parts of one panel that the displayer keeps. The cover is the panel's parent, so activating
// it shows the whole panel.
struct Made {
    Ref<SceneObject> cover;
    Ref<Text> description;
    Ref<Button> close;
};

// A badge, a title and a text beside it, and one button that closes.
Made AddInfoPanel(SceneObject& root, std::string name, const char* badge, Color badgeColor, std::string title,
                  std::string description, ZD_UIInfoDisplayer& displayer) {
    SceneObject& panel = AddPopupPanel(root, std::move(name), kPanelSize);
    SceneObject& mark = AddBadge(panel, badge, badgeColor, kBadgeSize);
    mark.Get<RectTransform>()->Place({0, 1}, {kMargin, -kMargin}, {kBadgeSize, kBadgeSize});

    const float textX = kMargin + kBadgeSize + 40;
    // What remains right of the badge: 860 less the badge's 128, the 40 beside it and a margin at
    // either side.
    const float textWidth = kPanelSize.x - textX - kMargin;
    Text& heading = AddLabel(panel, "Title", std::move(title), kTitleText, kText, TextAlign::Left, kTitleFont);
    heading.GetRect().Place({0, 1}, {textX, -kMargin - 4}, {textWidth, 64});
    heading.bestFit = true;
    Text& body = AddLabel(panel, "Description", std::move(description), kBodyText, kMuted, TextAlign::TopLeft);
    body.wrap = true;
    body.lineSpacing = 1.15f;
    // Starts below the heading's 64 and a gap; the width is fixed, so longer texts wrap.
    body.GetRect().Place({0, 1}, {textX, -kMargin - 64 - kGap}, {textWidth, 120});

    Button& close = AddPopupButton(panel, "Close", "OK", ButtonStyle::Main, nullptr, kButtonSize, "Cancel");
    close.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin}, kButtonSize);
    close.onClick.AddPersistentListener(Bind(&displayer, &ZD_UIInfoDisplayer::CloseInfo));
    panel.Parent()->SetActive(false);
    return {panel.Parent(), &body, &close};
}

}  // namespace

ZD_UIInfoDisplayer& MakeInfoDisplayer(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Info Displayer");
    ZD_UIInfoDisplayer& displayer = root.Add<ZD_UIInfoDisplayer>();

    const Made money = AddInfoPanel(
        root, "Not Enough Money", glyph::kWallet, kGold, "NOT ENOUGH MONEY",
        "You can't afford this yet. Races earn cash and gold, and the store has packs of both.", displayer);
    displayer.notEnoughMoney = money.cover;
    displayer.notEnoughMoneyDescText = money.description;
    // The other two panels' buttons are not stored, as AddInfoPanel has already connected them to
    // CloseInfo.
    displayer.close = money.close;

    // Made with an empty description, which is filled through rewardDescText.
    const Made reward = AddInfoPanel(root, "Reward", icon::kGift, kCash, "REWARD", {}, displayer);
    displayer.reward = reward.cover;
    displayer.rewardDescText = reward.description;

    const Made info = AddInfoPanel(root, "Info", glyph::kInfo, kText, "NOTICE", {}, displayer);
    displayer.info = info.cover;
    displayer.infoDescText = info.description;
    return displayer;
}

}  // namespace dravelin::screens
