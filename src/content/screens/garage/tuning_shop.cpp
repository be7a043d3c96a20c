#include "content/screens/garage/tuning_shop.h"

#include "content/screens/garage/slider_readout.h"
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
constexpr Vec2 kResetSize{260, 88};
constexpr float kPriceHeight = 48;
constexpr float kCentimetres = 100;

SceneObject& AddSliderColumn(SceneObject& parent, const char* name, float x) {
    SceneObject& column = parent.AddChild(name);
    column.Add<RectTransform>().Place({0, 0.5f}, {x, 0}, {kSliderSize.x, 2 * kSliderSize.y + kGap});
    LayoutGroup& layout = column.Add<LayoutGroup>();
    layout.spacing = kGap;
    return column;
}

}  // namespace

TuningShop MakeTuningShop(SceneObject& panel) {
    SceneObject& root = AddFill(panel, "Tuning");
    root.SetActive(false);  // Filled in before it first comes to life.
    root.Add<LayoutElement>().ignoreLayout = true;

    SceneObject& heights = AddSliderColumn(root, "Heights", kPadding);
    Slider& front = MakeReadoutSlider(heights, "Front Height", "FRONT HEIGHT", kSliderSize, kCentimetres, 1, " cm");
    Slider& rear = MakeReadoutSlider(heights, "Rear Height", "REAR HEIGHT", kSliderSize, kCentimetres, 1, " cm");
    SceneObject& cambers = AddSliderColumn(root, "Cambers", 2 * kPadding + kSliderSize.x);
    Slider& frontCamber = MakeReadoutSlider(cambers, "Front Camber", "FRONT CAMBER", kSliderSize, 1, 1, "°");
    Slider& rearCamber = MakeReadoutSlider(cambers, "Rear Camber", "REAR CAMBER", kSliderSize, 1, 1, "°");

    Button& save = MakeButton(root, "Save Tuning", "SAVE TUNING", ButtonStyle::Main, nullptr, kSaveSize);
    // The save and its price under it, offered once something changed; the way back to stock, free, above.
    save.Object().Get<RectTransform>()->Place({1, 0}, {-kPadding, kPadding + kPriceHeight + 8}, kSaveSize);
    SceneObject& price =
        MakePriceTag(save.Object(), "Price", Currency::Cash, GameConfig::SuspensionChangePrice().Value());
    price.Get<RectTransform>()->Place({0.5f, 0}, {0, -kPriceHeight - 8}, {kSaveSize.x, kPriceHeight});
    Button& reset = MakeButton(root, "Reset Tuning", "STOCK", ButtonStyle::Secondary, nullptr, kResetSize);
    reset.Object().Get<RectTransform>()->Place({1, 1}, {-kPadding, -kPadding}, kResetSize);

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
