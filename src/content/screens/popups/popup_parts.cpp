/*
 * Supplies the shared pieces of the popups: a dimmed cover with its panel, a button that a key can
 * press, a one-button notice and a round badge. Each helper builds its objects under the parent it
 * is given and keeps no state of its own. AddNotice hides what it builds, but AddPopupPanel leaves
 * its cover active, so its caller must hide that cover once the content is in place.
 */
#include "content/screens/popups/popup_parts.h"

#include "content/screens/kit/dialog.h"
#include "content/screens/kit/parts.h"
#include "engine/ui/tween.h"
#include "game/common/ui_key_enter.h"

namespace dravelin::screens {

using namespace kit;

namespace {

// Opaque: a question must stand out from the busy screen behind it, and big numbers there must not show through.
constexpr Color kPopupFill = Color::Hex(0x11151C);
constexpr Color kPopupEdge = Color::Hex(0xFFFFFF, 0.08f);
constexpr float kEdgeWidth = 2;

}  // namespace

SceneObject& AddPopupPanel(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& cover = AddFill(parent, std::move(name));
    AddImage(cover, kDim);
    SceneObject& panel = AddBox(cover, "Panel", size);
    AddImage(panel, kPopupFill, kRadius);
    SceneObject& edge = AddFill(panel, "Edge");
    UiImage& outline = AddImage(edge, kPopupEdge, kRadius);
    outline.border = kEdgeWidth;
    // The edge fills the whole panel, not just its rim, so it must let pointers through.
    outline.raycastTarget = false;
    panel.Add<PanelTween>();
    return panel;
}

Button& AddPopupButton(SceneObject& parent, std::string name, std::string label, ButtonStyle style, const char* icon,
                       Vec2 size, const char* key) {
    Button& button = MakeButton(parent, std::move(name), std::move(label), style, icon, size);
    // Null means no key at all, as for the price popup's "BUY"; its "CANCEL" passes "Cancel".
    if (key) button.Object().Add<ZD_UIKeyEnter>().inputName = key;
    return button;
}

Ref<SceneObject> AddNotice(SceneObject& parent, std::string name, std::string title, std::string message) {
    const Dialog notice = MakeDialog(parent, std::move(name), std::move(title), std::move(message), "OK");
    notice.yes->Object().SetName("Notice OK");
    // The listener keeps its own reference to the root, since the local notice is gone once this
    // function returns, and checks it at each click in case the root is gone too.
    notice.yes->onClick.AddPersistentListener([shown = notice.root] {
        if (shown) shown->SetActive(false);
    });
    notice.root->SetActive(false);
    return notice.root;
}

SceneObject& AddBadge(SceneObject& parent, const char* glyph, Color glyphColor, float size) {
    SceneObject& badge = parent.AddChild("Badge");
    badge.Add<RectTransform>().sizeDelta = {size, size};
    // Half the size as corner radius makes a square a circle: at size 100 the radius is 50, and
    // the glyph is 50 as well. The badge gets only a size here; its place is left to the caller.
    AddImage(badge, kPanelRaised, size / 2).raycastTarget = false;
    SceneObject& ring = AddFill(badge, "Ring");
    UiImage& outline = AddImage(ring, glyphColor.WithAlpha(0.35f), size / 2);
    outline.border = 3;
    outline.raycastTarget = false;
    AddIcon(badge, glyph, size * 0.5f, glyphColor);
    return badge;
}

}  // namespace dravelin::screens
