/*
 * Builds the chest cards of the store page and the panel that presents a chest's gift. A card is
 * laid out first, then its button, countdown and two state groups are given to an IAPChest, and a
 * press on the button calls into that component. The gift panel is wired in the same way to a
 * GiftSystem and a GiftShowPanel, which sit on a root apart from the cover that is shown and
 * hidden. The cards and the panel hold no reference to each other here.
 */
#include "content/screens/menus/chest_cards.h"

#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/layout_group.h"
#include "game/account/safe_date_time.h"
#include "game/store/gift_system.h"
#include "game/store/iap_chest.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kChestIcon = 112;
constexpr Vec2 kOpenSize{340, kControlHeight};
constexpr Vec2 kGiftSize{640, 420};
constexpr float kGiftIcon = 96;
constexpr float kGiftRowTop = 122;
constexpr float kGiftRowGap = 12;

// Puts a centred line `fromTop` units below the parent's top edge. The box is 1.4 times the font
// size high, to leave room around the letters: a size of 50 gets 70 units.
Text& AddLine(SceneObject& parent, std::string name, std::string text, float size, Color color, float fromTop,
              float width, FontStyle font = kFont) {
    Text& label = AddLabel(parent, std::move(name), std::move(text), size, color, TextAlign::Center, font);
    label.GetRect().Place({0.5f, 1}, {0, -fromTop}, {width, size * 1.4f});
    return label;
}

// A chest opens only on the server's word about the time: until the game has it, "ready" would promise too much.
class ChestReadyNote : public Component {
public:
    static constexpr const char* kReady = "READY TO OPEN";
    static constexpr const char* kConnecting = "CONNECTING...";

    Ref<Text> text;

private:
    void OnUpdate() override {
        const char* shown = SafeDateTime::Success() ? kReady : kConnecting;
        // This runs on each update, so the text is written only when the wording differs.
        if (text && text->text != shown) text->text = shown;
    }
};

}  // namespace

// Any type other than Free gets the video card. The lines sit at fixed distances from the top and
// the button at a fixed distance from the bottom, and of the lines just the width follows `size`,
// so a lower card brings the button up towards the lines at 312 to 344.
void MakeChestCard(SceneObject& page, IAPChestType type, Vec2 size, Color fill) {
    const bool free = type == IAPChestType::Free;
    SceneObject& card = MakePanel(page, free ? "Free Chest" : "Video Chest", size);
    if (const Ref<UiImage> background = card.Get<UiImage>()) background->color = fill;
    const float width = size.x - 2 * kGap;
    Text& glyph = AddIcon(card, icon::kGift, kChestIcon, free ? kCash : kGold);
    glyph.GetRect().Place({0.5f, 1}, {0, -72}, {kChestIcon, kChestIcon});
    AddLine(card, "Title", free ? "FREE CHEST" : "VIDEO CHEST", kTitleText, kText, 200, width, kTitleFont);
    AddLine(card, "Caption", free ? "ONCE EVERY 8 HOURS" : "WATCH A SHORT VIDEO", kSmallText, kMuted, 264, width);

    // Waiting and Ready both fill the card and their lines overlap (312 and 344 against 330), so
    // just one of the two may be active at a time. The card starts with Ready showing, and
    // IAPChest receives both groups below.
    SceneObject& waiting = card.AddChild("Waiting");
    waiting.Add<RectTransform>().Stretch(0, 0, 0, 0);
    AddLine(waiting, "Next", "NEXT CHEST IN", kSmallText, kMuted, 312, width);
    Text& countdown = AddLine(waiting, "Countdown", "00:00:00", kTitleText, kText, 344, width, kTitleFont);
    SceneObject& ready = card.AddChild("Ready");
    ready.Add<RectTransform>().Stretch(0, 0, 0, 0);
    ready.Add<ChestReadyNote>().text = &AddLine(ready, "Ready", ChestReadyNote::kReady, kBodyText, kAccent, 330, width);
    waiting.SetActive(false);

    Button& open = MakeButton(card, free ? "Open Free Chest" : "Open Video Chest", free ? "OPEN" : "WATCH VIDEO",
                              ButtonStyle::Secondary, icon::kGift, kOpenSize);
    open.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin}, kOpenSize);

    IAPChest& chest = card.Add<IAPChest>();
    chest.chestType = type;
    chest.chestButton = &open;
    chest.remainingChestTimeText = &countdown;
    chest.remainingObject = &waiting;
    chest.chestUsableObject = &ready;
    // The listener outlives this call, so it keeps a Ref to the chest and tests it at the press,
    // and holds its own copy of `free`.
    open.onClick.AddPersistentListener([chest = Ref<IAPChest>(&chest), free] {
        if (!chest) return;
        if (free) {
            chest->UseChest();
        } else {
            chest->WatchADS();
        }
    });
}

void MakeGiftPanel(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Chest Gift");
    GiftSystem& system = root.Add<GiftSystem>();
    GiftShowPanel& show = root.Add<GiftShowPanel>();
    system.giftShowPanel = &show;

    SceneObject& cover = AddFill(root, "Panel");
    AddImage(cover, kDim);
    // Hides the cover and not the root, so that GiftSystem and GiftShowPanel are not switched off
    // together with what the player sees.
    cover.SetActive(false);
    show.giftShowPanel = &cover;
    SceneObject& panel = MakePanel(cover, "Gift Box", kGiftSize);
    AddImage(panel, kPanelRaised, kRadius);
    AddLine(panel, "Title", "YOUR CHEST GAVE", kTitleText, kText, 40, kGiftSize.x - 2 * kMargin, kTitleFont);

    const Vec2 rowSize{kGiftSize.x - 2 * kMargin, kBigNumber * 1.4f};
    SceneObject& row = panel.AddChild("Gift Row");
    row.Add<RectTransform>().Place({0.5f, 1}, {0, -kGiftRowTop}, rowSize);
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = kGiftRowGap;
    layout.childAlignment = TextAlign::Center;
    // Each entry pairs a field of GiftShowPanel with the icon it will point to: `field` is a
    // pointer to that member, so the assignment at the end of the loop fills it in. Both icons
    // start hidden beside the amount.
    for (const auto& [field, name, glyph, color] : {std::tuple{&show.giftGoldPanel, "Gold", icon::kGold, kGold},
                                                    std::tuple{&show.giftCashPanel, "Cash", icon::kCash, kCash}}) {
        SceneObject& part = AddBox(row, name, {kGiftIcon, kGiftIcon});
        AddIcon(part, glyph, kGiftIcon, color);
        part.SetActive(false);
        *field = &part;
    }
    Text& amount = AddLabel(row, "Amount", "0", kBigNumber, kText, TextAlign::Left, kTitleFont);
    amount.GetRect().SetSize({rowSize.x / 2, rowSize.y});
    amount.Object().Add<FitToText>().text = &amount;  // The icon and the amount stay centred together.
    show.giftAmountText = &amount;

    Button& ok = MakeButton(panel, "Gift OK", "OK", ButtonStyle::Main, nullptr, {300, kControlHeight});
    ok.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin}, {300, kControlHeight});
    // A KeyShortcut holds one key, so Return and Escape need a component each.
    ok.Object().Add<KeyShortcut>().key = "return";
    ok.Object().Add<KeyShortcut>().key = "escape";
    ok.onClick.AddPersistentListener([cover = Ref<SceneObject>(&cover)] {
        if (cover) cover->SetActive(false);
    });
}

}  // namespace dravelin::screens
