#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popups.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/layout_group.h"
#include "game/leaderboard/leaderboard_gift_manager.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPopupSize{880, 500};
constexpr float kPrizeIcon = 96;
constexpr Vec2 kButtonSize{320, kControlHeight};
// A prize comes with the server's copy of the record, whatever page is open: it lies over the menu's pages and the
// options, and under the popups that a purchase may open.
constexpr int kPrizeSortingOrder = kPopupSortingOrder - 1;

}  // namespace

void MakePrizePopup(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Prize");
    root.Add<Canvas>().sortingOrder = kPrizeSortingOrder;
    LeaderboardGiftManager& prizes = root.Add<LeaderboardGiftManager>();

    SceneObject& cover = AddFill(root, "Panel");
    AddImage(cover, kDim);
    cover.SetActive(false);
    prizes.giftPanel = &cover;
    SceneObject& panel = MakePanel(cover, "Prize Box", kPopupSize);
    // Darker than the buttons on it.
    AddImage(panel, kDialogFill, kRadius);
    Text& trophy = AddIcon(panel, icon::kTrophy, 80, kAccent);
    trophy.GetRect().Place({0.5f, 1}, {0, -32}, {80, 80});
    Text& title = AddLabel(panel, "Title", "", kTitleText * 0.8f, kText, TextAlign::Center, kTitleFont);
    title.wrap = true;
    title.GetRect().Place({0.5f, 1}, {0, -124}, {kPopupSize.x - 2 * kMargin, 110});
    prizes.title = &title;

    // The prize's currency and amount, centred together.
    const Vec2 rowSize{kPopupSize.x - 2 * kMargin, kBigNumber * 1.4f};
    SceneObject& row = panel.AddChild("Prize Row");
    row.Add<RectTransform>().Place({0.5f, 1}, {0, -244}, rowSize);
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = kGap;
    layout.childAlignment = TextAlign::Center;
    Text& glyph = AddIcon(row, icon::kGold, kPrizeIcon, kGold);
    prizes.giftIcon = &glyph;
    prizes.goldIcon = {icon::kGold, kGold};
    prizes.cashIcon = {icon::kCash, kCash};
    Text& amount = AddLabel(row, "Amount", "0", kBigNumber, kText, TextAlign::Left, kTitleFont);
    amount.GetRect().SetSize({rowSize.x / 2, rowSize.y});
    amount.Object().Add<FitToText>().text = &amount;
    prizes.price = &amount;

    Button& claim = MakeButton(panel, "Claim Prize", "CLAIM", ButtonStyle::Main, icon::kCheck, kButtonSize);
    claim.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin}, kButtonSize);
    claim.Object().Add<KeyShortcut>().key = "return";
    prizes.claimButton = &claim;
    // The prize waits: it is offered again with the next copy of the record.
    Button& later = MakeButton(panel, "Prize Later", "LATER", ButtonStyle::Secondary, nullptr, kButtonSize);
    later.Object().Get<RectTransform>()->Place({0, 0}, {kMargin, kMargin}, kButtonSize);
    later.Object().Add<KeyShortcut>().key = "escape";
    later.onClick.AddPersistentListener([cover = Ref<SceneObject>(&cover)] {
        if (cover) cover->SetActive(false);
    });
}

}  // namespace dravelin::screens
