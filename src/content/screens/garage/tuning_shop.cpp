/*
 * Builds the tuning page as a hidden subtree: two columns of sliders on the left and, in the width
 * left over, one column with the reset, the price and the save. The sliders and the save button
 * are then handed to one KVR_CustomizerExample on the root, which both buttons call when tapped.
 * Positions follow from the constants below and the panel width passed in, so a changed size
 * carries through to its neighbours.
 */
#include "content/screens/garage/tuning_shop.h"

#include "content/screens/garage/slider_readout.h"
#include "content/screens/garage/tile_parts.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/price_tag.h"
#include "engine/ui/layout_group.h"
#include "game/record/game_config.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kPadding = 24;
constexpr Vec2 kSliderSize{620, 88};
constexpr Vec2 kSaveSize{360, 96};
// Shares the save's width, so the edges of the two buttons line up in the column.
constexpr Vec2 kResetSize{kSaveSize.x, 88};
constexpr float kPriceHeight = 48;
constexpr float kPriceGap = 8;
// The way back to stock over the save and its price, one column in the middle of the room beside the sliders.
constexpr Vec2 kOfferSize{kSaveSize.x, kResetSize.y + 2 * kGap + kPriceHeight + kPriceGap + kSaveSize.y};
// The right edge of the second slider column: it starts at 2 * 24 + 620 = 668 and ends at 1288.
constexpr float kSlidersRight = 2 * kPadding + 2 * kSliderSize.x;
constexpr float kCentimetres = 100;
constexpr float kRowGap = 40;  // The two axles' rows spread over the panel's height.

// Holds exactly two sliders, centred on the parent's height: 2 * 88 + 40 = 216 high. A third
// slider needs a taller column.
SceneObject& AddSliderColumn(SceneObject& parent, const char* name, float x) {
    SceneObject& column = parent.AddChild(name);
    column.Add<RectTransform>().Place({0, 0.5f}, {x, 0}, {kSliderSize.x, 2 * kSliderSize.y + kRowGap});
    LayoutGroup& layout = column.Add<LayoutGroup>();
    layout.spacing = kRowGap;
    return column;
}

}  // namespace

TuningShop MakeTuningShop(SceneObject& panel, Vec2 size) {
    SceneObject& root = AddFill(panel, "Tuning");
    // Nothing below turns it on again, so the shop is returned hidden and the caller shows it.
    root.SetActive(false);  // Filled in before it first comes to life.
    root.Add<LayoutElement>().ignoreLayout = true;

    SceneObject& heights = AddSliderColumn(root, "Heights", kPadding);
    Slider& front = MakeReadoutSlider(heights, "Front Height", "FRONT HEIGHT", kSliderSize, kCentimetres, 1, " cm");
    Slider& rear = MakeReadoutSlider(heights, "Rear Height", "REAR HEIGHT", kSliderSize, kCentimetres, 1, " cm");
    SceneObject& cambers = AddSliderColumn(root, "Cambers", 2 * kPadding + kSliderSize.x);
    Slider& frontCamber = MakeReadoutSlider(cambers, "Front Camber", "FRONT CAMBER", kSliderSize, 1, 1, "°");
    Slider& rearCamber = MakeReadoutSlider(cambers, "Rear Camber", "REAR CAMBER", kSliderSize, 1, 1, "°");

    SceneObject& offer = AddBox(root, "Offer", kOfferSize);
    const float room = size.x - kSlidersRight - kPadding;
    // Centres the offer between the sliders and the right padding. A panel 1800 wide leaves a room
    // of 488, so the offer starts at 1288 + 64 = 1352. The panel must be at least 1672 wide for
    // the offer to clear the sliders.
    offer.Get<RectTransform>()->Place({0, 0.5f}, {kSlidersRight + (room - kOfferSize.x) / 2, 0}, kOfferSize);
    // The way back to stock is free; the save, offered once something changed, has its price over it.
    Button& reset = MakeButton(offer, "Reset Tuning", "STOCK", ButtonStyle::Secondary, nullptr, kResetSize);
    reset.Object().Get<RectTransform>()->Place({0.5f, 1}, {}, kResetSize);
    // The amount is read once, while the shop is built; a later change of price has to go through
    // SetPrice.
    SceneObject& price = MakePriceTag(offer, "Price", Currency::Cash, GameConfig::SuspensionChangePrice().Value());
    price.Get<RectTransform>()->Place({0.5f, 0}, {0, kSaveSize.y + kPriceGap}, {kSaveSize.x, kPriceHeight});
    // The tag lines its row up at the left by default, which would look off over a centred button
    // once the tag is as wide as the save.
    price.Get<LayoutGroup>()->childAlignment = TextAlign::Center;
    Button& save = MakeButton(offer, "Save Tuning", "SAVE TUNING", ButtonStyle::Main, nullptr, kSaveSize);
    save.Object().Get<RectTransform>()->Place({0.5f, 0}, {}, kSaveSize);
    AddStandIn(root, save.Object(), "SAVE TUNING");

    KVR_CustomizerExample& tuning = root.Add<KVR_CustomizerExample>();
    tuning.frontSuspensionDistances = &front;
    tuning.rearSuspensionDistances = &rear;
    tuning.frontCamber = &frontCamber;
    tuning.rearCamber = &rearCamber;
    tuning.updateSuspensionButton = &save.Object();
    save.onClick.AddPersistentListener(Bind(&tuning, &KVR_CustomizerExample::ShowPopup));
    reset.onClick.AddPersistentListener(Bind(&tuning, &KVR_CustomizerExample::ResetStats));
    return {&root, &tuning};
}

}  // namespace dravelin::screens
