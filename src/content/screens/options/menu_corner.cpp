#include "content/screens/fuel/fuel_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/options/options_menu.h"
#include "engine/scene/lookup.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kOptionsSize{kControlHeight, kControlHeight};
constexpr Vec2 kGaugeSize{220, kControlHeight};

}  // namespace

void OpenOptionsMenu() {
    if (const Ref<ZD_UIOptionsManager> options = FindFirst<ZD_UIOptionsManager>(Search::WithInactive)) {
        options->Object().SetActive(true);
    }
}

// A row under the balances, clear of the car's name at the top and of the arrows beside the car.
void MakeMenuCorner(SceneObject& menu) {
    const float top = -kMargin - kControlHeight - kGap;
    Button& options = MakeButton(menu, "Options", "", ButtonStyle::Secondary, icon::kSettings, kOptionsSize);
    options.Object().Get<RectTransform>()->Place({1, 1}, {-kMargin, top}, kOptionsSize);
    options.onClick.AddPersistentListener(OpenOptionsMenu);

    SceneObject& gauge = AddBox(menu, "Fuel Gauge", kGaugeSize);
    gauge.Get<RectTransform>()->Place({1, 1}, {-kMargin - kOptionsSize.x - kGap, top}, kGaugeSize);
    MakeFuelGauge(gauge);
}

}  // namespace dravelin::screens
