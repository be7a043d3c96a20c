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
// The roll fades in at the window's foot and out at its head, instead of being cut across a line.
constexpr int kFadeSteps = 12;
constexpr float kFadeStep = 7;  // Units tall.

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

    // Bands of the panel's own colour, as dense as the panel at the edge and clear inward, over the lines.
    const Color solid = Color::Hex(0x0C0F14);
    for (int step = 0; step < kFadeSteps; ++step) {
        const float alpha = 1 - static_cast<float>(step) / kFadeSteps;
        for (const float edge : {0.0f, 1.0f}) {
            SceneObject& band = window.AddChild("Fade");
            RectTransform& bandRect = band.Add<RectTransform>();
            bandRect.anchorMin = {0, edge};
            bandRect.anchorMax = {1, edge};
            bandRect.pivot = {0.5f, edge};
            bandRect.sizeDelta = {0, kFadeStep};
            const float inward = static_cast<float>(step) * kFadeStep;
            bandRect.SetAnchoredPosition({0, edge == 0 ? inward : -inward});
            AddImage(band, Color{solid.r, solid.g, solid.b, kPanel.a * alpha * alpha}).raycastTarget = false;
        }
    }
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
