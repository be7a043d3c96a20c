/*
 * Builds the refill popup and registers it as a template with a canvas of its own. The parts are
 * made first and handed to one FillToFuelPanel on the root, which also takes the clicks of all
 * three buttons. A small component on the panel then polls the fuel service at each update and
 * swaps the countdown and the price for a full-tank text. The content is hidden as the last step,
 * so a new panel starts closed.
 */
#include "content/screens/fuel/fuel_screens.h"

#include <utility>

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/fuel/fuel_manager.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{900, 520};
constexpr float kBadgeSize = 128;
constexpr Vec2 kButtonSize{380, kControlHeight};
constexpr float kTextX = kMargin + kBadgeSize + 40;
constexpr float kPriceWidth = 200;

namespace glyph {
constexpr const char* kVideo = "\xEE\x80\xB9";  // U+E039
}  // namespace glyph

// A full tank has no unit to wait for and nothing to pay for: the panel says so, in place of a zero time and a zero
// price.
class FullTankLook : public Component {
public:
    Ref<FillToFuelPanel> refill;
    Ref<Text> caption;
    Ref<SceneObject> time, price, full;

private:
    // Polls rather than listens, so a tank that fills while the panel is open changes the look at
    // the next update.
    void OnUpdate() override {
        if (!refill) return;
        const Ref<FuelManager> service = FuelManager::Instance();
        // Full needs a service, an entry for the shown car and a level that is not below the
        // maximum. Without a service or an entry the answer is false, and the countdown and the
        // price stay.
        const bool isFull = service && service->Entry(refill->showCarName) && !service->IsBelowMax(refill->showCarName);
        if (caption) caption->text = isFull ? "YOUR TANK IS" : "NEXT UNIT IN";
        for (const auto& [shown, wanted] :
             {std::pair{time, !isFull}, std::pair{price, !isFull}, std::pair{full, isFull}}) {
            // Each object is switched only when its state differs, so an unchanged tank causes no
            // SetActive calls.
            if (shown && shown->IsActiveSelf() != wanted) shown->SetActive(wanted);
        }
    }
};

}  // namespace

FillToFuelPanel& MakeRefillPanel(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Refill Panel");
    FillToFuelPanel& refill = root.Add<FillToFuelPanel>();
    SceneObject& panel = AddPopupPanel(root, "Refill", kPanelSize);
    // Opening and closing act on the panel's parent, not on the panel alone.
    refill.contentObject = panel.Parent();

    SceneObject& badge = AddBadge(panel, icon::kFuel, kAccent, kBadgeSize);
    badge.Get<RectTransform>()->Place({0, 1}, {kMargin, -kMargin}, {kBadgeSize, kBadgeSize});
    // What the badge column and the right margin leave: 900 - (kMargin + 128 + 40) - kMargin = 732
    // - 2 * kMargin.
    const float textWidth = kPanelSize.x - kTextX - kMargin;
    Text& title = AddLabel(panel, "Title", "REFUEL", kTitleText, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 1}, {kTextX, -kMargin}, {textWidth, 64});
    Text& next = AddLabel(panel, "Next Unit Caption", "NEXT UNIT IN", kSmallText, kMuted, TextAlign::Left);
    next.GetRect().Place({0, 1}, {kTextX, -kMargin - 80}, {textWidth, 36});
    Text& time = AddLabel(panel, "Remaining Time", "00:00", kBigNumber, kText, TextAlign::Left, kTitleFont);
    time.GetRect().Place({0, 1}, {kTextX, -kMargin - 120}, {textWidth, 90});
    refill.remainingTimeText = time;
    Text& full = AddLabel(panel, "Tank Full", "FULL", kBigNumber, kCash, TextAlign::Left, kTitleFont);
    // The same place and size as the remaining time: the two take turns there, so move them
    // together.
    full.GetRect().Place({0, 1}, {kTextX, -kMargin - 120}, {textWidth, 90});
    full.Object().SetActive(false);

    Button& gold =
        AddPopupButton(panel, "Fill With Gold", "FILL UP", ButtonStyle::Main, icon::kGold, kButtonSize, "Submit");
    // One button height and a gap above the bottom margin, which puts it right over the close
    // button.
    gold.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin + kButtonSize.y + kGap}, kButtonSize);
    gold.onClick.AddPersistentListener(Bind(&refill, &FillToFuelPanel::FillToFuelWithGold));
    refill.filltheFuelWithPriceButton = gold;
    Text& price = AddLabel(panel, "Price", "-0", kButtonText, kGold, TextAlign::Right);
    price.GetRect().Place({1, 0}, {-kMargin - kButtonSize.x - kGap, kMargin + kButtonSize.y + kGap},
                          {kPriceWidth, kControlHeight});
    refill.priceText = price;

    FullTankLook& look = panel.Add<FullTankLook>();
    look.refill = &refill;
    look.caption = &next;
    look.time = &time.Object();
    look.price = &price.Object();
    look.full = &full.Object();

    Button& video =
        AddPopupButton(panel, "Watch Video", "WATCH VIDEO", ButtonStyle::Secondary, glyph::kVideo, kButtonSize);
    video.Object().Get<RectTransform>()->Place({0, 0}, {kMargin, kMargin}, kButtonSize);
    video.onClick.AddPersistentListener(Bind(&refill, &FillToFuelPanel::WatchAdsButton));
    Button& close =
        AddPopupButton(panel, "Close", "CLOSE", ButtonStyle::Secondary, icon::kClose, kButtonSize, "Cancel");
    close.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin}, kButtonSize);
    close.onClick.AddPersistentListener(Bind(&refill, &FillToFuelPanel::ClosePanel));

    refill.contentObject->SetActive(false);
    return refill;
}

void RegisterFuelTemplates() {
    Template::Register(std::string(kRefillPanelTemplate), [](SceneObject& root) {
        root.Add<Canvas>().sortingOrder = kRefillSortingOrder;
        MakeRefillPanel(root);
    });
}

}  // namespace dravelin::screens
