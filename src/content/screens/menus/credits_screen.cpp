#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/menus/menu_panels.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "game/front/creditres.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kRollSize{1100, 760};
constexpr float kLineHeight = 52;
constexpr float kHeadingGap = 36;
constexpr float kRollSpeed = 90;  // Units a second.

struct Credit {
    const char* role;
    std::vector<const char*> names;
};

const std::vector<Credit>& Credits() {
    static const std::vector<Credit> credits = {
        {"GAME DESIGN", {"The Dravelin team"}},
        {"PROGRAMMING", {"Engine and tools", "Driving and traffic", "Menus and store", "Online races"}},
        {"CARS AND PLACES", {"Car bodies, drawn by code", "Sunny, night and rain"}},
        {"SOUND AND MUSIC", {"Engines, tyres and wind, synthesised", "Three menu tracks, two race tracks"}},
        {"FONTS", {"Roboto Condensed", "Material Icons"}},
        {"THANK YOU", {"For playing Dravelin"}},
    };
    return credits;
}

// Lines stack down from the top of the roll.
float AddLine(SceneObject& roll, const char* text, float size, Color color, FontStyle font, float top) {
    Text& line = AddLabel(roll, text, text, size, color, TextAlign::Center, font);
    line.GetRect().Place({0.5f, 1}, {0, -top}, {kRollSize.x - 2 * kMargin, kLineHeight});
    return kLineHeight;
}

// The roll starts under the bottom of its window and rises through it.
void MakeRoll(SceneObject& panel) {
    SceneObject& window = AddFill(panel, "Roll Window", kMargin / 2);
    window.Add<RectMask>();
    SceneObject& content = window.AddChild("Roll");
    RectTransform& rect = content.Add<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
    float height = kHeadingGap;
    for (const Credit& credit : Credits()) {
        height += AddLine(content, credit.role, kSmallText, kAccent, kFont, height);
        for (const char* name : credit.names) {
            height += AddLine(content, name, kTitleText * 0.8f, kText, kFont, height);
        }
        height += kHeadingGap;
    }
    rect.sizeDelta = {kRollSize.x - 2 * kMargin, height};
    rect.SetAnchoredPosition({0, 0});

    content.SetActive(false);
    creditres& roll = content.Add<creditres>();
    roll.speed = kRollSpeed;
    // Up until the last line has gone by the top, then back the same way.
    roll.target = {0, height, 0};
    content.SetActive(true);
    // A hand on the roll holds it; let go, and it moves on a little later.
    PointerEvents& events = content.Add<PointerEvents>();
    const Ref<creditres> target(&roll);
    events.down.AddPersistentListener([target](PointerEventData& event) {
        if (target) target->OnPointerDown(event);
    });
    events.up.AddPersistentListener([target](PointerEventData& event) {
        if (target) target->OnPointerUp(event);
    });
    events.exit.AddPersistentListener([target](PointerEventData& event) {
        if (target) target->OnPointerExit(event);
    });
    AddImage(content, kTransparent);
}

}  // namespace

SceneObject& MakeCredits(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& menu = MakeMenuPage(canvas, handler, "Credits", "CREDITS");
    SceneObject& panel = MakePanel(menu, "Credits Panel", kRollSize);
    panel.Get<RectTransform>()->Place({0.5f, 0.5f}, {0, -60}, kRollSize);
    MakeRoll(panel);
    handler.creditsMenu = &menu;
    return menu;
}

}  // namespace dravelin::screens
