/*
 * Builds the overlay of an online race and hands its parts to a ZD_UI_GameplayPlexo on the
 * overlay's root. The layout is made here, while the component receives the gap slider, its words,
 * the name tag container and template, and the waiting box. The waiting box carries its own way
 * out, a button that goes to the race handler instead of the component.
 */
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"
#include "content/screens/lobby/lobby_screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/online_race/ui_gameplay_plexo.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kGapSize{640, 96};
constexpr Vec2 kWaitingSize{760, 260};

}  // namespace

SceneObject& MakeOnlineRacePanel(SceneObject& parent) {
    SceneObject& root = AddFill(parent, "Online Race");
    ZD_UI_GameplayPlexo& panel = root.Add<ZD_UI_GameplayPlexo>();

    Slider& gap = MakeSlider(root, "Gap", "LEAD", kGapSize);
    gap.Object().Get<RectTransform>()->Place({0.5f, 1}, {0, -kMargin - 120}, kGapSize);
    // The slider is a gauge here: it shows a value and takes no dragging from the player.
    gap.interactable = false;
    Text& words = AddLabel(root, "Gap Words", "Get Ready!", kButtonText, kGold, TextAlign::Center, kTitleFont);
    words.GetRect().Place({0.5f, 1}, {0, -kMargin - 56}, {kGapSize.x, 56});
    panel.overtakingSlider = gap;
    panel.overtakingText = words;

    SceneObject& tags = AddFill(root, "Name Tags");
    panel.playerNameTagContent = tags;
    panel.playerNameTag = Resources::Load<const Template>(kNameTagTemplate);

    SceneObject& waiting = AddBox(root, "Waiting Opponent", kWaitingSize);
    AddImage(waiting, kPanel, kRadius);
    Text& text = AddLabel(waiting, "Text", "WAITING FOR OPPONENT", kTitleText, kText, TextAlign::Center, kTitleFont);
    text.GetRect().Place({0.5f, 1}, {0, -kMargin}, {kWaitingSize.x - 2 * kMargin, 64});
    Button& leave = MakeButton(waiting, "Leave Race", "LEAVE", ButtonStyle::Secondary, icon::kClose);
    leave.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin - 16}, {360, kControlHeight});
    // The handler is looked up at the press and not at build time, so the panel can be made before
    // there is one; with no instance the press does nothing.
    leave.onClick.AddPersistentListener([] {
        if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance()) race->MainMenu();
    });
    panel.waitingOpponent = waiting;
    return root;
}

}  // namespace dravelin::screens
