/*
 * Turns the kit's yes/no dialog into the shared confirmation box: it adds a tween and a cancel
 * cross, makes room for the cross, then hands the buttons and the message to the DialogBox. The
 * box starts hidden.
 */
#include "content/screens/kit/dialog.h"
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/popups/popups.h"
#include "engine/ui/tween.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kCancelSize{kControlHeight, kControlHeight};
constexpr float kCancelInset = 20;

}  // namespace

Tavrin::DialogBox& MakeDialogBox(SceneObject& canvas) {
    const Dialog dialog = MakeDialog(canvas, "Dialog Box", "PLEASE CONFIRM", {}, "YES", "NO");
    SceneObject& panel = *dialog.root->FindChild("Panel");
    panel.Add<PanelTween>();
    Button& cancel = AddPopupButton(panel, "Cancel", {}, ButtonStyle::Secondary, icon::kClose, kCancelSize, "Cancel");
    cancel.Object().Get<RectTransform>()->Place({1, 1}, {-kCancelInset, -kCancelInset}, kCancelSize);
    // The title keeps clear of the cross.
    RectTransform& title = dialog.title->GetRect();
    // The title already keeps kMargin free at the right, so only the cross's extra room is cut.
    // Moving the centre left by half the cut keeps the left edge in place: 100 narrower means 50
    // to the left.
    title.sizeDelta.x -= kCancelInset + kCancelSize.x + kGap - kMargin;
    title.SetAnchoredPosition(title.AnchoredPosition() - Vec2{(kCancelInset + kCancelSize.x + kGap - kMargin) / 2, 0});

    Tavrin::DialogBox& box = dialog.root->Add<Tavrin::DialogBox>();
    box.Yes = dialog.yes;
    box.No = dialog.no;
    box.Cancel = &cancel;
    box.Message = dialog.message;
    dialog.root->SetActive(false);
    return box;
}

}  // namespace dravelin::screens
