#include "content/screens/garage/tile_parts.h"

#include <algorithm>

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/sound/sound_names.h"
#include "engine/scene/resources.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kBuyHeight = 60;
constexpr float kBuyBottom = 6;
// A pictured tile's bottom line.
constexpr float kLineHeight = 52;
constexpr float kCaptionWidth = 56;

}  // namespace

AudioClipPtr PurchaseSound() {
    return Resources::Load<const AudioClip>(SoundNames::kPurchase);
}

SceneObject& AddTileRow(SceneObject& parent, std::string name, Vec2 size, float spacing) {
    SceneObject& row = AddBox(parent, std::move(name), size);
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = spacing;
    layout.childAlignment = TextAlign::Center;
    return row;
}

SceneObject& AddSelectionFrame(SceneObject& tile) {
    // The negative inset pushes the frame out past the tile's edge by the outline's width, and the
    // radius grows by the same amount so that the corners run parallel.
    SceneObject& frame = AddFill(tile, "Selected", -kOutline);
    UiImage& ring = AddImage(frame, kAccent, kRadius + kOutline);
    ring.border = kOutline;
    // Taps must reach the tile, not the ring around it.
    ring.raycastTarget = false;
    frame.SetActive(false);
    frame.SetSiblingIndex(0);
    return frame;
}

// The buy button must already have its parent and its final rectangle: both are read here without
// a check, and the rectangle is copied once, so later moves are not followed.
void AddStandIn(SceneObject& owner, SceneObject& buy, const std::string& caption) {
    const RectTransform& place = *buy.Get<RectTransform>();
    // Made under the same parent, because the copied anchors and position are measured against it.
    Button& stand =
        MakeButton(*buy.Parent(), buy.Name() + " Stand In", caption, ButtonStyle::Main, nullptr, place.sizeDelta);
    stand.interactable = false;
    RectTransform& to = *stand.Object().Get<RectTransform>();
    to.anchorMin = place.anchorMin;
    to.anchorMax = place.anchorMax;
    to.pivot = place.pivot;
    to.SetAnchoredPosition(place.AnchoredPosition());
    StandIn& watch = owner.Add<StandIn>();
    watch.buy = &buy;
    watch.standIn = &stand.Object();
}

void TileOffers::Choose(int offer) {
    chosen = offer;
    Refresh();
}

void TileOffers::Refresh() {
    for (size_t i = 0; i < offers.size(); ++i) {
        const Offer& offer = offers[i];
        // With three offers and chosen at 1, the second shows its button and the others their
        // tags. An index that matches no offer leaves tags everywhere, unless always is set.
        const bool asButton = always || static_cast<int>(i) == chosen;
        if (offer.button && offer.button->IsActiveSelf() != asButton) offer.button->SetActive(asButton);
        // Tag and button are opposites, so a tag whose state equals asButton is the one that has
        // to flip.
        if (offer.tag && offer.tag->IsActiveSelf() == asButton) offer.tag->SetActive(!asButton);
        // The plain price says what the button would.
        if (offer.tagAmount && offer.buttonAmount && offer.tagAmount->text != offer.buttonAmount->text) {
            Text& amount = *offer.tagAmount;
            amount.text = offer.buttonAmount->text;
            const Vec2 room = offer.tag->Get<RectTransform>()->Size();
            // Measured after the new text is set. The width hugs the amount so that the icon sits
            // next to it, but is capped to keep the icon's room within the tag.
            amount.GetRect().SetSize({std::min(amount.PreferredSize().x + 4, room.x - kIconSize), room.y});
        }
    }
}

AddonTile MakeAddonTile(SceneObject& row, TileOffers& offers, const std::string& name, const std::string& caption,
                        Vec2 size, const char* currency, bool inGold, TileShape shape) {
    Button& tap = MakeButton(row, name, caption, ButtonStyle::Secondary, nullptr, size);
    SceneObject& tile = tap.Object();
    const Ref<SceneObject> content = tile.FindChild("Content");
    const bool pictured = shape == TileShape::Pictured;
    // A pictured tile 200 wide gets an offer of 200 - 56 - 18 = 126: margin 6, caption to 62, gap
    // 6, offer from 68 to 194, margin 6. Other tiles give the offer the full width less 6 a side.
    const Vec2 buySize =
        pictured ? Vec2{size.x - kCaptionWidth - 3 * kBuyBottom, kLineHeight} : Vec2{size.x - 12, kBuyHeight};
    SceneObject& offer = AddBox(tile, "Offer", buySize);
    if (pictured) {
        if (content)
            content->Get<RectTransform>()->Stretch(kBuyBottom, kBuyBottom, size.x - kBuyBottom - kCaptionWidth,
                                                   size.y - kBuyBottom - kLineHeight);
        offer.Get<RectTransform>()->Place({1, 0}, {-kBuyBottom, kBuyBottom}, buySize);
    } else {
        if (content) content->Get<RectTransform>()->Stretch(0, kBuyBottom + kBuyHeight + 18, 0, 24);
        offer.Get<RectTransform>()->Place({0.5f, 0}, {0, kBuyBottom}, buySize);
    }

    SceneObject& tag = AddBox(offer, "Price", buySize);
    LayoutGroup& tagRow = tag.Add<LayoutGroup>();
    tagRow.kind = LayoutGroup::Kind::Row;
    tagRow.spacing = 6;
    tagRow.childAlignment = TextAlign::Center;
    const Color colour = inGold ? kGold : kCash;
    Text& tagAmount = AddLabel(tag, "Amount", "", kBodyText, colour, TextAlign::Center, kTitleFont);
    tagAmount.GetRect().SetSize({buySize.x - kIconSize, buySize.y});
    tagAmount.bestFit = true;
    tagAmount.minFontSize = kSmallText;
    AddIcon(tag, currency, kIconSize * 0.7f, colour);

    Button& buy = MakeButton(offer, "Buy " + name, "0", ButtonStyle::Main, currency, buySize);
    buy.Object().Get<RectTransform>()->Stretch();
    // Starts as an unchosen offer, with the tag showing; the button appears only once a refresh
    // asks for it.
    buy.Object().SetActive(false);
    // Relies on the names inside the kit's button. Without this label price is null, and the
    // refresh leaves the tag's amount empty.
    const Ref<SceneObject> label = buy.Object().FindChild("Content/Label");
    Text* price = label ? label->Get<Text>().Get() : nullptr;

    // Read before the push, so it is the index of the entry about to be added. The tap listener
    // keeps that number, so entries must not be reordered or removed afterwards.
    const int place = static_cast<int>(offers.offers.size());
    offers.offers.push_back({&tag, &buy.Object(), &tagAmount, price});
    tap.onClick.AddPersistentListener([choice = Ref<TileOffers>(&offers), place] {
        if (choice) choice->Choose(place);
    });
    // Only the tap has a listener so far; what buying does is left to the caller, through the
    // returned buy button.
    return {&tap, &buy, price, &offer};
}

}  // namespace dravelin::screens
