/*
 * Builds the fuel button and hands its units label and plus icon to a FuelMonitor on the same
 * object. The monitor keeps both references, and a click on the button runs its ShowFuelInfo.
 */
#include "content/screens/fuel/fuel_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kGaugeSize{220, kControlHeight};
constexpr float kPlusSize = 32;
constexpr float kInset = 20;
constexpr float kUnitsWidth = 120;

namespace glyph {
constexpr const char* kPlus = "\xEE\x85\x85";  // U+E145
}  // namespace glyph

}  // namespace

FuelMonitor& MakeFuelGauge(SceneObject& parent) {
    Button& button = MakeButton(parent, "Fuel", "", ButtonStyle::Secondary, nullptr, kGaugeSize);
    SceneObject& gauge = button.Object();
    FuelMonitor& monitor = gauge.Add<FuelMonitor>();
    AddIcon(gauge, icon::kFuel, kIconSize, kAccent).GetRect().Place({0, 0.5f}, {kInset, 0}, {kIconSize, kIconSize});
    Text& units = AddLabel(gauge, "Units", "", kButtonText, kText, TextAlign::Right, kTitleFont);
    // Moved in from the right edge by 20 + 32 / 2 = 36, to leave room for the plus in the corner.
    units.GetRect().Place({1, 0.5f}, {-kInset - kPlusSize / 2, 0}, {kUnitsWidth, kControlHeight});
    monitor.currentFuelText = units;
    Text& plus = AddIcon(gauge, glyph::kPlus, kPlusSize, kAccent);
    plus.GetRect().Place({1, 1}, {-6, -6}, {kPlusSize, kPlusSize});
    monitor.plusObject = plus.Object();
    // Hidden at first; the monitor can show it through the reference it was just given.
    plus.Object().SetActive(false);
    button.onClick.AddPersistentListener(Bind(&monitor, &FuelMonitor::ShowFuelInfo));
    return monitor;
}

}  // namespace dravelin::screens
