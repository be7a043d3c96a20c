#include "content/screens/garage/garage_screen.h"

#include "content/screens/garage/addon_shops.h"
#include "content/screens/garage/colour_shops.h"
#include "content/screens/garage/decal_shop.h"
#include "content/screens/garage/older_shop.h"
#include "content/screens/garage/tile_parts.h"
#include "content/screens/garage/tuning_shop.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"
#include "content/screens/kit/tab_strip.h"
#include "content/screens/showroom/showroom_screen.h"
#include "engine/core/text.h"
#include "engine/host/application.h"
#include "engine/scene/lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"
#include "game/garage/decal_tile.h"
#include "game/garage/mod_handler.h"
#include "game/garage/older_shop_panel.h"
#include "game/garage/showroom_camera.h"
#include "game/garage/upgrade_tile.h"
#include "game/garage/wheel_tile.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kPanelHeight = 330;
constexpr float kPanelBottom = kMargin + 56;  // Clear of the banner along the bottom.
constexpr float kTabsBottom = kPanelBottom + kPanelHeight + 16;
constexpr float kTabsRoom = Canvas::kReferenceWidth - 2 * kMargin;  // As wide as the panel under them.
constexpr Vec2 kTileSize{300, 200};
constexpr Vec2 kRimTileSize{196, 200};
constexpr float kRimPictureSize = 96;
constexpr float kBuyRimHeight = 52;
constexpr Vec2 kGarageButtonSize{kCarActionSize.x, kControlHeight};
constexpr float kPriceHeight = 48;

// Where the camera looks from for each panel: the front for the engine bay, the side for the wheels. Degrees.
struct View {
    float yaw;
    float elevation;
};
constexpr View kUpgradesView{215, 14};
// The camera aims this far below its showroom point, so that the car stands above the garage's panels. Metres.
constexpr float kAimDrop = 0.45f;
constexpr View kRimsView{96, 6};
// A three-quarter view for the paint, from higher up for the windows.
constexpr View kPaintView{140, 10};
constexpr View kTintView{60, 18};
// From behind and above for the boot lid; low along the side for the light under the car.
constexpr View kSpoilerView{35, 16};
constexpr View kNeonView{120, 2};
constexpr View kSirenView{150, 12};
// Each decal side faces the camera; the chassis is seen low from the side, down the wheels.
constexpr std::array<View, CarProperty::kDecalSlots> kDecalViews{View{215, 12}, View{35, 14}, View{96, 8},
                                                                 View{276, 8}};
constexpr View kTuningView{205, 4};
constexpr View kOlderShopView{140, 8};
constexpr View kShowroomView{142, 10};  // As the showroom first shows the car.

struct UpgradeTileEntry {
    UpgradeClass upgrade;
    const char* name;
    const char* caption;
};
constexpr std::array kUpgrades{
    UpgradeTileEntry{UpgradeClass::Engine, "Upgrade Engine", "ENGINE"},
    UpgradeTileEntry{UpgradeClass::Handling, "Upgrade Handling", "HANDLING"},
    UpgradeTileEntry{UpgradeClass::Brake, "Upgrade Brake", "BRAKE"},
    UpgradeTileEntry{UpgradeClass::Speed, "Upgrade Speed", "SPEED"},
    UpgradeTileEntry{UpgradeClass::NOS, "Upgrade Nitrous", "NITROUS"},
};
constexpr int kCatalogueRims = 7;
constexpr Vec2 kMeasuresSize{420, 382};
constexpr Vec2 kMeasureSize{360, 68};
constexpr float kMeasureCaptionHeight = 28;  // As the slider's caption, so that the number stands on its line.
constexpr float kMeasuresTop = 92;           // Under the panel's heading.
// Above the tab strip, clear of the way back: the car stands to its right.
constexpr float kMeasuresBottom = kTabsBottom + kControlHeight + kGap;

void TurnCamera(View view) {
    const Ref<ZD_ShowroomCamera> camera = FindFirst<ZD_ShowroomCamera>();
    if (!camera) return;
    camera->orbitingNow = false;
    camera->isDrag = true;  // The camera follows its angles from now on, as after a drag.
    camera->orbitX = view.yaw;
    camera->orbitY = view.elevation;
}

// Lowers the camera's aim on the way in and puts it back on the way out.
class GarageAim {
public:
    void Enter() {
        const Ref<ZD_ShowroomCamera> camera = FindFirst<ZD_ShowroomCamera>();
        if (!camera || !camera->target || showroomAim_) return;
        showroomAim_ = camera->target->LocalPosition();
        camera->target->SetLocalPosition(*showroomAim_ - Vec3{0, kAimDrop, 0});
    }
    void Leave() {
        const Ref<ZD_ShowroomCamera> camera = FindFirst<ZD_ShowroomCamera>();
        if (camera && camera->target && showroomAim_) camera->target->SetLocalPosition(*showroomAim_);
        showroomAim_.reset();
        if (!camera) return;
        camera->orbitingNow = true;
        // Back to the showroom's three-quarter view, from wherever the last page left the camera: a view from behind
        // or below would leave the car half behind the showroom's buttons.
        camera->orbitX = kShowroomView.yaw;
        camera->orbitY = kShowroomView.elevation;
    }

private:
    std::optional<Vec3> showroomAim_;
};

struct PriceRow {
    Ref<SceneObject> icons, gold, cash;
    Ref<Text> label;
};

// Along the bottom of a tile: the currency's icon before the amount. The label stays when the icon hides, to say that
// the part is owned, and then stands in the middle.
PriceRow AddPriceRow(SceneObject& tile, float width) {
    PriceRow price;
    constexpr float kIcon = kIconSize * 0.8f;
    SceneObject& row = AddBox(tile, "Price Row", {width, kPriceHeight});
    row.Get<RectTransform>()->Place({0.5f, 0}, {0, 14}, {width, kPriceHeight});
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.childAlignment = TextAlign::Center;
    SceneObject& icons = AddBox(row, "Currency", {kIcon, kPriceHeight});
    price.icons = &icons;
    price.gold = &AddIcon(icons, icon::kGold, kIcon, kGold).Object();
    price.cash = &AddIcon(icons, icon::kCash, kIcon, kCash).Object();
    Text& label = AddLabel(row, "Price", "00", kBodyText, kText, TextAlign::Center, kTitleFont);
    label.GetRect().SetSize({width - kIcon, kPriceHeight});
    price.label = &label;
    return price;
}

Button& AddTileButton(SceneObject& row, const char* name, const char* caption, Vec2 size) {
    Button& button = MakeButton(row, name, caption, ButtonStyle::Secondary, nullptr, size);
    if (const Ref<SceneObject> content = button.Object().FindChild("Content")) {
        content->Get<RectTransform>()->Stretch(0, kPriceHeight + 20, 0, 40);
    }
    return button;
}

void MakeUpgradeTile(SceneObject& row, const UpgradeTileEntry& entry, ZD_ModHandler& menu) {
    Button& button = AddTileButton(row, entry.name, entry.caption, kTileSize);
    SceneObject& tile = button.Object();
    AddSelectionFrame(tile);

    const char* levelCaption = entry.upgrade == UpgradeClass::NOS ? "" : "LEVEL";
    Text& caption = AddLabel(tile, "Level Caption", levelCaption, kSmallText, kMuted, TextAlign::Right);
    caption.GetRect().Place({0.5f, 1}, {-kTileSize.x / 4 - 4, -20}, {kTileSize.x / 2, 32});
    Text& level = AddLabel(tile, "Level", "0", kSmallText, kAccent, TextAlign::Left, kTitleFont);
    level.GetRect().Place({0.5f, 1}, {entry.upgrade == UpgradeClass::NOS ? 0.0f : kTileSize.x / 4 + 4, -20},
                          {kTileSize.x / 2, 32});
    if (entry.upgrade == UpgradeClass::NOS) level.alignment = TextAlign::Center;
    switch (entry.upgrade) {
        case UpgradeClass::Engine:
            menu.engineUpgradeLevel = &level;
            break;
        case UpgradeClass::Handling:
            menu.handlingUpgradeLevel = &level;
            break;
        case UpgradeClass::Brake:
            menu.brakeUpgradeLevel = &level;
            break;
        case UpgradeClass::NOS:
            menu.nosUpgradeLevel = &level;
            break;
        case UpgradeClass::Speed:
            menu.speedUpgradeLevel = &level;
            break;
    }

    const PriceRow price = AddPriceRow(tile, kTileSize.x - 60);
    ZD_UIModificationUpgrade& shop = tile.Add<ZD_UIModificationUpgrade>();
    shop.upgradeClass = entry.upgrade;
    shop.priceLabel = price.label;
    shop.priceImage = price.icons;
    shop.gold = price.gold;
    shop.cash = price.cash;
    shop.selectedImage = tile.FindChild("Selected");
    button.onClick.AddPersistentListener(Bind(&shop, &ZD_UIModificationUpgrade::ShowPopup));
}

void MakeRimTile(SceneObject& row, int rim) {
    const std::string name = rim == CarProperty::kNone ? "Stock Rim" : "Rim " + std::to_string(rim + 1);
    const std::string caption = rim == CarProperty::kNone ? "STOCK" : "RIM " + std::to_string(rim + 1);
    Button& button = AddTileButton(row, name.c_str(), caption.c_str(), kRimTileSize);
    SceneObject& tile = button.Object();
    AddSelectionFrame(tile);
    if (rim != CarProperty::kNone) {
        // The rim itself over its caption, once it has been photographed.
        SceneObject& picture = AddBox(tile, "Picture", {kRimPictureSize, kRimPictureSize});
        picture.Get<RectTransform>()->Place({0.5f, 1}, {0, -6}, {kRimPictureSize, kRimPictureSize});
        RawImage& image = picture.Add<RawImage>();
        image.cornerRadius = kRadius / 2;
        image.color = kTransparent;
        image.raycastTarget = false;
        if (const Ref<SceneObject> content = tile.FindChild("Content"))
            content->Get<RectTransform>()->Stretch(0, kPriceHeight + 14, 0, kRimPictureSize + 8);
        if (const Ref<SceneObject> label = tile.FindChild("Content/Label")) label->Get<Text>()->fontSize = kSmallText;
    }

    ZD_UIModificationWheel& shop = tile.Add<ZD_UIModificationWheel>();
    shop.wheelIndex = rim;
    shop.selectedImage = tile.FindChild("Selected");
    const PriceRow price = AddPriceRow(tile, kRimTileSize.x - 16);
    shop.priceImage = price.icons;
    shop.goldIcon = price.gold;
    shop.cashIcon = price.cash;
    shop.priceLabel = price.label;
    if (rim == CarProperty::kNone) {
        // The stock rim keeps this label: it is never sold.
        price.icons->SetActive(false);
        price.label->text = "STANDARD";
        price.label->color = kMuted;
    }
    button.onClick.AddPersistentListener(Bind(&shop, &ZD_UIModificationWheel::ShowWheel));

    // One offer on screen at a time: the rim being tried on, if it is not owned yet, shows its price as the buy button,
    // over the plain price, as the other part tiles do.
    if (rim == CarProperty::kNone) return;
    const ModificationPriceInfo cost = ZD_UIModificationWheel::PriceOf(rim);
    const Vec2 buySize{kRimTileSize.x - 12, kBuyRimHeight};
    Button& buy = MakeButton(tile, "Buy Rim", FormatAmount(cost.price.Value()), ButtonStyle::Main,
                             cost.isGold.Value() ? icon::kGold : icon::kCash, buySize);
    buy.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 6}, buySize);
    buy.onClick.AddPersistentListener(Bind(&shop, &ZD_UIModificationWheel::ShowPopup));
    buy.Object().SetActive(false);
    shop.buyButton = &buy.Object();
}

// A bar that only shows a measure, with the number at its right.
void AddMeasure(SceneObject& column, const char* caption, Ref<Slider>& bar, Ref<Text>& number) {
    Slider& slider = MakeSlider(column, caption, caption, kMeasureSize);
    slider.interactable = false;
    if (slider.handleRect) slider.handleRect->Object().SetActive(false);
    // Without a knob to make room for, the bar runs as wide as its caption and number.
    if (const Ref<SceneObject> track = slider.Object().FindChild("Track")) track->Get<RectTransform>()->sizeDelta.x = 0;
    Text& value = AddLabel(slider.Object(), "Value", "0", kSmallText, kText, TextAlign::Right);
    value.GetRect().Place({1, 1}, {}, {kMeasureSize.x / 2, kMeasureCaptionHeight});
    bar = &slider;
    number = &value;
}

// The shown car's four measures, beside it while the upgrades are on screen.
SceneObject& MakeMeasures(SceneObject& menu, ZD_ModHandler& mods) {
    SceneObject& panel = MakePanel(menu, "Performance", kMeasuresSize, "PERFORMANCE");
    // Over the left edge of the shop's panel, at any width of the screen.
    const float panelWidth = Canvas::kReferenceWidth - 2 * kMargin;
    panel.Get<RectTransform>()->Place({0.5f, 0}, {(kMeasuresSize.x - panelWidth) / 2, kMeasuresBottom}, kMeasuresSize);
    SceneObject& column = panel.AddChild("Measures");
    column.Add<RectTransform>().Stretch(30, 12, 30, kMeasuresTop);
    LayoutGroup& layout = column.Add<LayoutGroup>();
    layout.spacing = 2;
    AddMeasure(column, "ENGINE", mods.engine, mods.engineText);
    AddMeasure(column, "HANDLING", mods.handling, mods.handlingText);
    AddMeasure(column, "BRAKE", mods.brake, mods.brakeText);
    AddMeasure(column, "TOP SPEED", mods.speed, mods.speedText);
    return panel;
}

}  // namespace

void MakeGarageScreen(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& menu = AddFill(canvas, "Garage");
    handler.modsSelectionMenu = &menu;
    ZD_ModHandler& mods = menu.Add<ZD_ModHandler>();

    Text& title = AddLabel(menu, "Title", "GARAGE", kBigNumber, kText, TextAlign::Center, kTitleFont);
    title.GetRect().Place({0.5f, 1}, {0, -kMargin + 4}, {900, 96});

    const Vec2 size{Canvas::kReferenceWidth - 2 * kMargin, kPanelHeight};
    SceneObject& panel = MakePanel(menu, "Garage Panel", size);
    panel.Get<RectTransform>()->Place({0.5f, 0}, {0, kPanelBottom}, size);

    SceneObject& upgrades = AddTileRow(panel, "Upgrades", {size.x - 2 * 24, kTileSize.y}, kGap);
    for (const UpgradeTileEntry& entry : kUpgrades) MakeUpgradeTile(upgrades, entry, mods);
    SceneObject& rims = AddTileRow(panel, "Rims", {size.x - 2 * 24, kRimTileSize.y}, kGap);
    for (int rim = CarProperty::kNone; rim < kCatalogueRims; ++rim) MakeRimTile(rims, rim);
    mods.upgradesClass = &upgrades;
    mods.wheelClass = &rims;
    const ColourShops colours = MakeColourShops(panel, size);
    mods.paintClass = colours.paint;
    mods.glassClass = colours.tint;
    const AddonShops addons = MakeAddonShops(panel, size);
    mods.spoilerClass = addons.spoilers;
    mods.neonClass = addons.neon;
    mods.sirenClass = addons.siren;

    const DecalShop decals = MakeDecalShop(panel, size);
    mods.decalsClass = decals.root;
    const TuningShop tuning = MakeTuningShop(panel, size);
    mods.modificationClass = tuning.root;
    // The older shop is a developer's tool.
    const bool older = Application::IsDeveloperBuild();
    if (older) mods.olderShopClass = &MakeOlderShop(panel);

    const Ref<SceneObject> measures = &MakeMeasures(menu, mods);

    std::vector<std::string> labels{"UPGRADES", "RIMS",  "PAINT",  "TINT",  "SPOILERS",
                                    "NEON",     "SIREN", "DECALS", "TUNING"};
    if (older) labels.emplace_back("CLASSIC");
    const float tabWidth = kTabsRoom / static_cast<float>(labels.size());
    const TabStrip tabs = MakeTabStrip(menu, "Categories", labels, tabWidth);
    for (const Ref<Toggle>& tab : tabs.tabs)
        if (const Ref<SceneObject> label = tab->Object().FindChild("Label")) label->Get<Text>()->fontSize = kBodyText;
    const float tabsWidth = static_cast<float>(labels.size()) * tabWidth;
    // Along the panel's left edge, at any width of the screen.
    tabs.root->Get<RectTransform>()->Place({0.5f, 0}, {(tabsWidth - size.x) / 2, kTabsBottom},
                                           {tabsWidth, kControlHeight});
    mods.upgradeButton = tabs.tabs[0].Get();
    mods.rimButton = tabs.tabs[1].Get();
    mods.bodyPaintButton = tabs.tabs[2].Get();
    mods.spoilersButton = tabs.tabs[4].Get();
    mods.neonsButton = tabs.tabs[5].Get();
    mods.sirensButton = tabs.tabs[6].Get();
    mods.decalsButton = tabs.tabs[7].Get();
    mods.customizationButton = tabs.tabs[8].Get();
    const Ref<ZD_ModHandler> modsRef = &mods;
    tabs.tabs[0]->onValueChanged.AddPersistentListener(
        [modsRef, upgrades = Ref<SceneObject>(&upgrades), measures](bool on) {
            if (measures) measures->SetActive(on);
            if (!on || !modsRef) return;
            modsRef->ChooseClass(upgrades.Get());
            TurnCamera(kUpgradesView);
        });
    tabs.tabs[1]->onValueChanged.AddPersistentListener([modsRef, rims = Ref<SceneObject>(&rims)](bool on) {
        if (!on || !modsRef) return;
        modsRef->ChooseClass(rims.Get());
        TurnCamera(kRimsView);
    });
    std::vector<std::tuple<Ref<Toggle>, Ref<SceneObject>, View>> shops{
        {tabs.tabs[2], colours.paint, kPaintView},     {tabs.tabs[3], colours.tint, kTintView},
        {tabs.tabs[4], addons.spoilers, kSpoilerView}, {tabs.tabs[5], addons.neon, kNeonView},
        {tabs.tabs[6], addons.siren, kSirenView},      {tabs.tabs[8], tuning.root, kTuningView}};
    if (older) shops.emplace_back(tabs.tabs[9], mods.olderShopClass, kOlderShopView);
    for (const auto& [tab, shop, view] : shops) {
        tab->onValueChanged.AddPersistentListener([modsRef, shop, view](bool on) {
            if (!on || !modsRef) return;
            modsRef->ChooseClass(shop.Get());
            TurnCamera(view);
        });
    }
    // The decals: the side being dressed faces the camera, and the tiles say what it wears.
    const auto dressSide = [modsRef, offers = decals.offers](int side) {
        if (!modsRef) return;
        if (offers) offers->Choose(-1);
        modsRef->SetDecalIndex(side);
        TurnCamera(kDecalViews[static_cast<size_t>(side)]);
        ZD_UI_SetDecal::DecalChanged.Raise();
    };
    for (int side = 0; side < CarProperty::kDecalSlots; ++side) {
        decals.slots[static_cast<size_t>(side)]->onValueChanged.AddPersistentListener([dressSide, side](bool on) {
            if (on) dressSide(side);
        });
    }
    tabs.tabs[7]->onValueChanged.AddPersistentListener([modsRef, decals, dressSide](bool on) {
        if (!on || !modsRef) return;
        modsRef->ChooseClass(decals.root.Get());
        for (int side = 0; side < CarProperty::kDecalSlots; ++side)
            if (decals.slots[static_cast<size_t>(side)]->IsOn()) dressSide(side);
    });
    // The picker stands beside either colour shop.
    const auto showPicker = [paintTab = tabs.tabs[2], tintTab = tabs.tabs[3], picker = colours.picker](bool) {
        if (picker) picker->SetActive((paintTab && paintTab->IsOn()) || (tintTab && tintTab->IsOn()));
    };
    for (const Ref<Toggle>& tab : tabs.tabs) tab->onValueChanged.AddPersistentListener(showPicker);
    mods.ChooseClass(&upgrades);

    Button& back = MakeBackButton(menu);
    back.Object().SetName("Garage Back");
    const auto aim = std::make_shared<GarageAim>();
    const Ref<OlderShopPanel> olderShop = older ? mods.olderShopClass->Get<OlderShopPanel>() : nullptr;
    back.onClick.AddPersistentListener(
        [handler = Ref<ZD_MainMenuHandler>(&handler), aim, tuning = tuning.panel, olderShop] {
            if (!handler) return;
            // Showing the car again puts back what its record holds: a part or a tuning only tried on goes.
            handler->SpawnCar(false);
            if (tuning) tuning->LoadStats();
            if (olderShop) olderShop->PutBack();
            handler->EnableMenu(handler->carSelectionMenu.Get());
            aim->Leave();
        });
    menu.SetActive(false);

    // The way in, with the owned car's label: both show only for a car the player has.
    SceneObject& selection = *handler.carSelectionMenu;
    SceneObject& ownedActions = AddFill(selection, "Owned Car Actions");
    if (handler.modCarPanel) handler.modCarPanel->SetParent(&ownedActions, false);
    Button& open =
        MakeButton(ownedActions, "Open Garage", "GARAGE", ButtonStyle::Secondary, icon::kGarage, kGarageButtonSize);
    // Over the select button, as the car's second action.
    open.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kCarActionBottom + kCarActionSize.y + kGap},
                                              kGarageButtonSize);
    open.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), upgrades = tabs.tabs[0],
                                        page = Ref<SceneObject>(&upgrades), modsRef, aim] {
        if (!handler) return;
        handler->EnableMenu(handler->modsSelectionMenu.Get());
        if (upgrades) upgrades->SetIsOn(true);
        // The tab may be on already while its page was closed, by another car shown since: a tab already on does not
        // tell its listeners again.
        if (modsRef) modsRef->ChooseClass(page.Get());
        aim->Enter();
        TurnCamera(kUpgradesView);
    });
    handler.modCarPanel = &ownedActions;
}

}  // namespace dravelin::screens
