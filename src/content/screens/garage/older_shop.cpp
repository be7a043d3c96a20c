/*
 * Builds the shop as one inactive object tree under the given panel. A table of upgrade kinds
 * drives one block of priced buttons each, then come six chassis sliders and a save button.
 * Nothing is bought or saved here: clicks are forwarded to the shop component on the root, which
 * is handed the market, the button rows and the chassis sliders it works with.
 */
#include "content/screens/garage/older_shop.h"

#include <array>
#include <string>

#include "content/screens/garage/slider_readout.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "engine/ui/layout_group.h"
#include "game/garage/car_customization_manager.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/car_performance_ui.h"
#include "game/garage/older_shop_panel.h"

namespace dravelin::screens {

using namespace kit;

namespace {

using Market = CarCustomizationMarketManager;

constexpr float kPadding = 24;
constexpr Vec2 kLevelSize{120, 88};
constexpr float kSpacing = 8;
constexpr float kCaptionHeight = 34;
constexpr Vec2 kSliderSize{300, 88};
constexpr Vec2 kSaveSize{300, 88};
constexpr float kThousand = 1000;
constexpr float kSpacerMax = 0.05f;  // m each side.

struct KindEntry {
    Market::Category category;
    const char* name;
    const char* caption;
};
// The order is the layout: an entry's index becomes its place in the two by two arrangement and
// its position in the shop's rows.
constexpr std::array kKinds{
    KindEntry{Market::Power, "Older Power", "POWER"},
    KindEntry{Market::Brake, "Older Brake", "BRAKE"},
    KindEntry{Market::Grip, "Older Grip", "GRIP"},
    KindEntry{Market::Nitro, "Older Nitro", "NITRO"},
};

// Whole thousands, with the rest dropped by the cast: 2500 reads 2K. Zero and negative prices read
// FREE.
std::string PriceCaption(int price) {
    if (price <= 0) return "FREE";
    return std::to_string(static_cast<int>(static_cast<float>(price) / kThousand)) + "K";
}

void MakeKind(SceneObject& root, const KindEntry& kind, int place, OlderShopPanel& shop) {
    // The width holds exactly three buttons, 3 * 120 + 2 * 8 = 376, while the loop below runs to
    // Market::kTopLevel, so a change to the number of levels must reach both.
    const float blockWidth = 3 * kLevelSize.x + 2 * kSpacing;
    const float blockHeight = kCaptionHeight + kLevelSize.y;
    SceneObject& block = AddBox(root, kind.name, {blockWidth, blockHeight});
    const float x = kPadding + static_cast<float>(place % 2) * (blockWidth + 2 * kGap);
    // Even places take the left column and odd ones the right; 0 and 1 go above the middle line, 2
    // and 3 below it. With a block height of 34 + 88 = 122 the offset is 69 either way.
    const float y = (place < 2 ? 1 : -1) * (blockHeight / 2 + kSpacing);
    block.Get<RectTransform>()->Place({0, 0.5f}, {x, y}, {blockWidth, blockHeight});
    Text& caption = AddLabel(block, "Caption", kind.caption, kSmallText, kMuted, TextAlign::Left);
    caption.GetRect().Place({0, 1}, {}, {blockWidth / 2, kCaptionHeight});
    Text& level = AddLabel(block, "Level", "", kSmallText, kAccent, TextAlign::Right);
    level.GetRect().Place({1, 1}, {}, {blockWidth / 2, kCaptionHeight});

    OlderUpgradeRow row{.category = kind.category, .levelText = &level};
    const Ref<OlderShopPanel> shopRef = &shop;
    for (int step = 1; step <= Market::kTopLevel; ++step) {
        const std::string name = std::string(kind.name) + " " + std::to_string(step);
        Button& button = MakeButton(block, name, PriceCaption(Market::PriceOf(kind.category, step)),
                                    ButtonStyle::Secondary, nullptr, kLevelSize);
        const float left = static_cast<float>(step - 1) * (kLevelSize.x + kSpacing);
        button.Object().Get<RectTransform>()->Place({0, 0}, {left, 0}, kLevelSize);
        // Category and step are captured by value, because the click comes when this loop and its
        // variables are gone.
        button.onClick.AddPersistentListener([shopRef, category = kind.category, step] {
            if (shopRef) shopRef->Buy(category, step);
        });
        row.levels[static_cast<size_t>(step - 1)] = &button;
    }
    // The row is copied into the shop, so its level buttons must be in place by now.
    shop.rows.push_back(row);
}

}  // namespace

SceneObject& MakeOlderShop(SceneObject& panel) {
    SceneObject& root = AddFill(panel, "Older Shop");
    root.SetActive(false);  // Filled in before it first comes to life.
    root.Add<LayoutElement>().ignoreLayout = true;
    root.Add<CarCustomizationManager>();
    OlderShopPanel& shop = root.Add<OlderShopPanel>();
    shop.market = &root.Add<Market>();
    for (size_t place = 0; place < kKinds.size(); ++place) MakeKind(root, kKinds[place], static_cast<int>(place), shop);

    // The chassis sliders, three to a row, over their save.
    SceneObject& sliders = root.AddChild("Chassis");
    const float gridWidth = 3 * kSliderSize.x + 2 * kGap;
    // Six cells fill three columns and two rows exactly, which leaves no room for a seventh
    // slider.
    sliders.Add<RectTransform>().Place({1, 1}, {-kPadding, -kPadding}, {gridWidth, 2 * kSliderSize.y + kGap});
    LayoutGroup& grid = sliders.Add<LayoutGroup>();
    grid.kind = LayoutGroup::Kind::Grid;
    grid.spacing = kGap;
    grid.cellSize = kSliderSize;
    CarPerformanceUI& chassis = root.Add<CarPerformanceUI>();
    chassis.carFrontSuspensionSlider =
        &MakeReadoutSlider(sliders, "Older Front", "FRONT HEIGHT", kSliderSize, 1, 2, "");
    chassis.carRearSuspensionSlider = &MakeReadoutSlider(sliders, "Older Rear", "REAR HEIGHT", kSliderSize, 1, 2, "");
    chassis.carCamberSlider = &MakeReadoutSlider(sliders, "Older Camber", "CAMBER", kSliderSize, 1, 1, "°");
    chassis.carSpacerFrontSlider =
        &MakeReadoutSlider(sliders, "Older Spacer Front", "SPACER F", kSliderSize, 100, 1, " cm");
    chassis.carSpacerRearSlider =
        &MakeReadoutSlider(sliders, "Older Spacer Rear", "SPACER R", kSliderSize, 100, 1, " cm");
    chassis.carJantSizeSlider = &MakeReadoutSlider(sliders, "Older Rim Size", "RIM SIZE", kSliderSize, 100, 0, "%");
    shop.performance = &chassis;
    // The limit is in metres while the readout multiplies by 100, so a spacer at its end, 0.05,
    // reads 5.0 cm.
    for (const Ref<Slider>& spacer : {chassis.carSpacerFrontSlider, chassis.carSpacerRearSlider})
        spacer->maxValue = kSpacerMax;

    Button& save = MakeButton(root, "Save Chassis", "SAVE CHASSIS", ButtonStyle::Main, nullptr, kSaveSize);
    save.Object().Get<RectTransform>()->Place({1, 0}, {-kPadding, kPadding}, kSaveSize);
    save.onClick.AddPersistentListener(Bind(&shop, &OlderShopPanel::SaveChassis));
    // Still inactive on return; whoever shows the shop has to activate it.
    return root;
}

}  // namespace dravelin::screens
