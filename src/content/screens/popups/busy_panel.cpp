/*
 * Builds the waiting popup: a turning ring beside a title and a note, on a panel whose cover is
 * stored in the WaitingPopup and starts hidden. The component sits on the root, which stays active
 * while the cover is switched.
 */
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/popups/popups.h"
#include "engine/ui/canvas.h"
#include "engine/ui/spinner.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{600, 176};
constexpr float kSpinnerSize = 88;
constexpr float kSpinnerWidth = 9;
// Most of a ring, so that its turning shows.
constexpr float kSpinnerArc = 0.72f;

}  // namespace

WaitingPopup& MakeWaitingPopup(SceneObject& root) {
    root.Add<Canvas>().sortingOrder = kWaitingSortingOrder;
    WaitingPopup& waiting = root.Add<WaitingPopup>();
    SceneObject& panel = AddPopupPanel(root, "Busy", kPanelSize);
    waiting.waitingPanel = panel.Parent();

    SceneObject& spinner = panel.AddChild("Spinner");
    spinner.Add<RectTransform>().Place({0, 0.5f}, {kMargin, 0}, {kSpinnerSize, kSpinnerSize});
    SceneObject& track = AddFill(spinner, "Track");
    // A corner radius of half the size, 44 of 88, makes the square a circle, and the border leaves
    // only a ring 9 wide.
    UiImage& ring = AddImage(track, kTrack, kSpinnerSize / 2);
    ring.border = kSpinnerWidth;
    ring.raycastTarget = false;
    SceneObject& arc = AddFill(spinner, "Arc");
    UiImage& turning = AddImage(arc, kAccent, kSpinnerSize / 2);
    turning.border = kSpinnerWidth;
    turning.fillMethod = UiImage::FillMethod::Radial;
    // 0.72 of a full turn is about 259 degrees; the still track shows through the remaining 101.
    // Only the arc gets the Spinner.
    turning.fillAmount = kSpinnerArc;
    turning.raycastTarget = false;
    arc.Add<Spinner>();

    const float textX = kMargin + kSpinnerSize + 36;
    Text& title = AddLabel(panel, "Title", "PLEASE WAIT", 44, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 0.5f}, {textX, 22}, {kPanelSize.x - textX - kMargin, 56});
    Text& note = AddLabel(panel, "Note", "This takes only a moment.", kSmallText, kMuted, TextAlign::Left);
    note.GetRect().Place({0, 0.5f}, {textX, -30}, {kPanelSize.x - textX - kMargin, 36});

    waiting.waitingPanel->SetActive(false);
    return waiting;
}

}  // namespace dravelin::screens
