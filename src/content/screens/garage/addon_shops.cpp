/*
 * Builds the garage's three add-on rows: a grid of spoilers, a row of neon colours and a row with
 * the siren. A tile comes from MakeAddonTile, gets the shop component for its kind, and has its
 * tap and its buy button bound to that component. The tiles of a row share one TileOffers, which
 * must exist before them. The three rows are returned hidden, for the caller to show one by one.
 */
#include "content/screens/garage/addon_shops.h"

#include <string>

#include "content/cars/addons.h"
#include "content/screens/garage/spoiler_pictures.h"
#include "content/screens/garage/tile_parts.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "engine/core/text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"
#include "game/garage/neon_tile.h"
#include "game/garage/siren_tile.h"
#include "game/garage/spoiler_tile.h"
#include "game/record/car_property.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kSpacing = 8;
// Two rows of eight: pictures large enough to tell the spoilers apart.
constexpr Vec2 kSpoilerTileSize{210, 146};
constexpr int kSpoilerColumns = 8;
constexpr float kSpoilerSpacing = 12;
constexpr Vec2 kNeonTileSize{220, 200};
constexpr float kSwatchHeight = 40;

// Makes the tile for one spoiler, or the one that takes the spoiler off when index is kNone.
// Indices count from 0 and captions from 1, so index 0 reads "1" and is named "Spoiler 1".
void MakeSpoilerTile(SceneObject& row, TileOffers& offers, int index) {
    const bool none = index == CarProperty::kNone;
    const std::string number = std::to_string(index + 1);
    const bool inGold = ZD_UI_Spoiler::PriceOf(index).isGold.Value();
    const AddonTile parts =
        MakeAddonTile(row, offers, none ? "No Spoiler" : "Spoiler " + number, none ? "NONE" : number, kSpoilerTileSize,
                      inGold ? icon::kGold : icon::kCash, inGold, none ? TileShape::Stacked : TileShape::Pictured);
    SceneObject& tile = parts.tap->Object();
    if (!none) {
        // The spoiler on the shown car, once it has been photographed.
        constexpr float kPictureHeight = kSpoilerTileSize.y - 52 - 3 * 6;
        // The height is 146 - 52 - 3 * 6 = 76, and the width follows from the photograph's
        // proportions, so that the picture is not stretched.
        constexpr Vec2 kPicture{kPictureHeight * SpoilerPictures::kWidth / SpoilerPictures::kHeight, kPictureHeight};
        SceneObject& picture = AddBox(tile, "Picture", kPicture);
        picture.Get<RectTransform>()->Place({0.5f, 1}, {0, -6}, kPicture);
        RawImage& image = picture.Add<RawImage>();
        image.cornerRadius = kRadius / 2;
        // Transparent while there is no texture, or the tile would show a blank box.
        image.color = kTransparent;
        // The picture lies over the tile's button and must not take its taps.
        image.raycastTarget = false;
    }
    ZD_UI_Spoiler& shop = tile.Add<ZD_UI_Spoiler>();
    shop.index = index;
    shop.purchaseSound = PurchaseSound();
    shop.selectedImage = &AddSelectionFrame(tile);
    shop.buyButton = parts.offer;
    shop.priceText = parts.price;
    // A tap on the tile only shows the spoiler; the purchase starts from the separate buy button.
    parts.tap->onClick.AddPersistentListener(Bind(&shop, &ZD_UI_Spoiler::ShowSpoiler));
    parts.buy->onClick.AddPersistentListener(Bind(&shop, &ZD_UI_Spoiler::ShowPopup));
}

void MakeNeonTile(SceneObject& row, TileOffers& offers, int index) {
    const bool none = index == CarProperty::kNone;
    // kNone has no entry in the colour table, so it is tested before the index is used.
    const std::string colour = none ? "NONE" : NeonColors()[static_cast<size_t>(index)].name;
    const AddonTile parts = MakeAddonTile(row, offers, none ? "No Neon" : "Neon " + colour, ToUpper(colour),
                                          kNeonTileSize, icon::kCash, false);
    SceneObject& tile = parts.tap->Object();
    if (!none) {
        // The colour it lights, as a glowing bar over the caption.
        SceneObject& swatch = AddBox(tile, "Swatch", {kNeonTileSize.x - 40, kSwatchHeight / 4});
        swatch.Get<RectTransform>()->Place({0.5f, 1}, {0, -28}, {kNeonTileSize.x - 40, kSwatchHeight / 4});
        // The bar is 220 - 40 = 180 wide and 40 / 4 = 10 high; a radius of 40 / 8 = 5, half the
        // height, rounds its ends fully.
        AddImage(swatch, NeonColors()[static_cast<size_t>(index)].color, kSwatchHeight / 8).raycastTarget = false;
    }
    ZD_UI_Neon& shop = tile.Add<ZD_UI_Neon>();
    shop.index = index;
    shop.purchaseSound = PurchaseSound();
    shop.buyButton = parts.offer;
    shop.priceText = parts.price;
    parts.tap->onClick.AddPersistentListener(Bind(&shop, &ZD_UI_Neon::Upgrade));
    // One tap runs both Upgrade and UpgradeSave, so both bindings belong on the tile and Buy on
    // the price button.
    parts.tap->onClick.AddPersistentListener(Bind(&shop, &ZD_UI_Neon::UpgradeSave));
    parts.buy->onClick.AddPersistentListener(Bind(&shop, &ZD_UI_Neon::Buy));
}

// Serves for both tiles of the row: kNone makes the "OFF" tile, the other index the siren itself.
void MakeSirenTile(SceneObject& row, TileOffers& offers, int index) {
    const bool none = index == CarProperty::kNone;
    const AddonTile parts = MakeAddonTile(row, offers, none ? "No Siren" : "Siren", none ? "OFF" : "SIREN",
                                          kNeonTileSize, icon::kGold, true);
    ZD_UI_Siren& shop = parts.tap->Object().Add<ZD_UI_Siren>();
    shop.index = index;
    shop.purchaseSound = PurchaseSound();
    shop.buyButton = parts.offer;
    shop.priceText = parts.price;
    parts.tap->onClick.AddPersistentListener(Bind(&shop, &ZD_UI_Siren::Upgrade));
    parts.buy->onClick.AddPersistentListener(Bind(&shop, &ZD_UI_Siren::ShowPopup));
}

}  // namespace

AddonShops MakeAddonShops(SceneObject& panel, Vec2 size) {
    const Vec2 rowSize{size.x - 2 * 24, kSpoilerTileSize.y};
    // The last column has no spacing after it: 8 * (210 + 12) - 12 = 1764 wide, and 2 * 146 + 12 =
    // 304 high for the two rows.
    const Vec2 gridSize{kSpoilerColumns * (kSpoilerTileSize.x + kSpoilerSpacing) - kSpoilerSpacing,
                        2 * kSpoilerTileSize.y + kSpoilerSpacing};
    SceneObject& spoilers = AddTileRow(panel, "Spoilers", gridSize, kSpoilerSpacing);
    LayoutGroup& grid = *spoilers.Get<LayoutGroup>();
    // AddTileRow gives a row; its layout is turned into a grid before the tiles are added.
    grid.kind = LayoutGroup::Kind::Grid;
    grid.cellSize = kSpoilerTileSize;
    grid.columns = kSpoilerColumns;
    TileOffers& spoilerOffers = spoilers.Add<TileOffers>();
    spoilers.Add<SpoilerPictures>();
    // Starts at kNone, so the tile for no spoiler comes first and takes one of the grid's 2 * 8 =
    // 16 cells.
    for (int index = CarProperty::kNone; index < kSpoilerCount; ++index)
        MakeSpoilerTile(spoilers, spoilerOffers, index);
    SceneObject& neon = AddTileRow(panel, "Neon", rowSize, kSpacing);
    const int colours = static_cast<int>(NeonColors().size());
    TileOffers& neonOffers = neon.Add<TileOffers>();
    for (int index = CarProperty::kNone; index < colours; ++index) MakeNeonTile(neon, neonOffers, index);
    SceneObject& siren = AddTileRow(panel, "Siren", rowSize, kSpacing);
    // The one thing sold here is always on offer.
    TileOffers& sirenOffers = siren.Add<TileOffers>();
    sirenOffers.always = true;
    MakeSirenTile(siren, sirenOffers, CarProperty::kNone);
    MakeSirenTile(siren, sirenOffers, ZD_UI_Siren::kSirenIndex);
    // All three rows share the panel, so they start hidden until a category is chosen.
    spoilers.SetActive(false);
    neon.SetActive(false);
    siren.SetActive(false);
    return {&spoilers, &neon, &siren};
}

}  // namespace dravelin::screens
