/*
 * Builds the decals page: a tab strip for the side of the car at the left, and at the right a row
 * with a tile for no decal and one for each decal material. A tile gets its parts from
 * MakeAddonTile and a ZD_UI_SetDecal that handles its tap and its buy button. The tiles do not
 * know the side; the caller listens to the returned tabs and sets it. The page is returned hidden.
 */
#include "content/screens/garage/decal_shop.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/cars/addons.h"
#include "content/screens/garage/tile_parts.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/tab_strip.h"
#include "engine/render/material.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"
#include "game/garage/decal_tile.h"
#include "game/record/car_property.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr int kDecalPrice = 1000;  // Cash, for each side dressed.
constexpr float kPadding = 24;
constexpr float kSlotWidth = 120;
constexpr Vec2 kTileSize{120, 200};
constexpr float kPictureSize = 64;
constexpr float kSpacing = 8;
constexpr Color kCardColor = Color::Hex(0x6B7482);

constexpr std::array kDecalCaptions{"STRIPES", "BAND", "CHECKS", "ROUNDEL", "ARROWS", "FLAMES", "BOLT", "DOTS", "LINE"};

void MakeDecalTile(SceneObject& row, TileOffers& offers, int index) {
    const bool none = index == CarProperty::kNone;
    const std::string number = std::to_string(index + 1);
    // Captions and materials are separate lists, so only indices present in both get a name. There
    // are nine captions, so with ten materials the last, index 9, reads "10".
    const size_t known = std::min(kDecalCaptions.size(), DecalMaterials().size());
    const std::string caption = none ? "NONE" : static_cast<size_t>(index) < known ? kDecalCaptions[index] : number;
    const AddonTile parts =
        MakeAddonTile(row, offers, none ? "No Decal" : "Decal " + number, caption, kTileSize, icon::kCash, false);
    SceneObject& tile = parts.tap->Object();
    if (!none) {
        // The decal itself, over the caption.
        // On a light card, so that dark decals show too.
        SceneObject& card = AddBox(tile, "Card", {kPictureSize, kPictureSize});
        card.Get<RectTransform>()->Place({0.5f, 1}, {0, -12}, {kPictureSize, kPictureSize});
        AddImage(card, kCardColor, kRadius / 2).raycastTarget = false;
        // An inset of 4 on each side leaves the picture 64 - 2 * 4 = 56 square, with the card as
        // its frame.
        SceneObject& picture = AddFill(card, "Picture", 4);
        RawImage& image = picture.Add<RawImage>();
        // The tile borrows the texture from the decal's own material, so it shows what the car
        // will wear.
        image.texture = DecalMaterials()[static_cast<size_t>(index)]->GetTexture("_MainTex");
        image.raycastTarget = false;
        if (const Ref<SceneObject> content = tile.FindChild("Content"))
            content->Get<RectTransform>()->Stretch(0, 84, 0, 12 + kPictureSize);
        // One size for every caption, the longest's.
        if (const Ref<SceneObject> label = tile.FindChild("Content/Label")) label->Get<Text>()->fontSize = kSmallText;
    }
    ZD_UI_SetDecal& decal = tile.Add<ZD_UI_SetDecal>();
    decal.index = index;
    decal.price = kDecalPrice;
    decal.purchaseSound = PurchaseSound();
    decal.buyButton = parts.offer;
    decal.priceText = parts.price;
    decal.selectedImage = &AddSelectionFrame(tile);
    // One tap runs both SetDecal and UpgradeSave; Buy is bound to the price button alone.
    parts.tap->onClick.AddPersistentListener(Bind(&decal, &ZD_UI_SetDecal::SetDecal));
    parts.tap->onClick.AddPersistentListener(Bind(&decal, &ZD_UI_SetDecal::UpgradeSave));
    parts.buy->onClick.AddPersistentListener(Bind(&decal, &ZD_UI_SetDecal::Buy));
}

}  // namespace

DecalShop MakeDecalShop(SceneObject& panel, Vec2 size) {
    DecalShop shop;
    SceneObject& root = AddFill(panel, "Decals");
    root.Add<LayoutElement>().ignoreLayout = true;
    shop.root = &root;

    const TabStrip slots = MakeTabStrip(root, "Decal Sides", {"FRONT", "BACK", "LEFT", "RIGHT"}, kSlotWidth);
    // The width counts kDecalSlots while the strip has four captions: the two must agree, and the
    // captions must keep the order of the slots.
    const float slotsWidth = kSlotWidth * static_cast<float>(CarProperty::kDecalSlots);
    slots.root->Get<RectTransform>()->Place({0, 0.5f}, {kPadding, 0}, {slotsWidth, kControlHeight});
    shop.slots = slots.tabs;

    // Three paddings come off: before the tabs, between tabs and tiles, and after the tiles.
    const float rowWidth = size.x - 3 * kPadding - slotsWidth;
    SceneObject& row = AddTileRow(root, "Decal Tiles", {rowWidth, kTileSize.y}, kSpacing);
    row.Get<RectTransform>()->Place({1, 0.5f}, {-kPadding, 0}, {rowWidth, kTileSize.y});
    const int decals = static_cast<int>(DecalMaterials().size());
    TileOffers& offers = row.Add<TileOffers>();
    // Returned so that the caller can withdraw the current offer when another side is chosen.
    shop.offers = &offers;
    for (int index = CarProperty::kNone; index < decals; ++index) MakeDecalTile(row, offers, index);
    root.SetActive(false);
    return shop;
}

}  // namespace dravelin::screens
