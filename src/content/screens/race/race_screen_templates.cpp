#include "content/screens/kit/parts.h"
#include "content/screens/race/layout_editor.h"
#include "content/screens/race/race_screens.h"
#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/common/fps.h"

namespace dravelin::screens {

using namespace kit;

namespace {

// Between the score and the buttons at the top, where nothing of the race is read.
constexpr Vec2 kFrameTimePlace{0, -kMargin};
constexpr Vec2 kFrameTimeSize{320, 48};
// Wide enough for the most that one near miss pays.
constexpr Vec2 kPopupBadgeSize{240, 96};

// The developer build shows how long frames take while it drives.
void AddFrameTime(SceneObject& canvas) {
    SceneObject& box = AddBox(canvas, "Frame Time", kFrameTimeSize);
    box.Get<RectTransform>()->Place({0.5f, 1}, kFrameTimePlace, kFrameTimeSize);
    AddImage(box, kPanel, kRadius).raycastTarget = false;
    Text& label = AddLabel(box, "Label", {}, kSmallText, kText);
    label.GetRect().Stretch();
    box.Add<FPS>().fpsText = &label;
}

}  // namespace

void RegisterRaceScreenTemplates() {
    // The points on a dark badge, so that they read over a bright sky as well as over the road.
    Template::Register(std::string(kScorePopupTemplate), [](SceneObject& root) {
        root.Add<RectTransform>().sizeDelta = {400, 100};
        AddImage(AddBox(root, "Badge", kPopupBadgeSize), kPanel, kRadius).raycastTarget = false;
        AddLabel(root, "Points", {}, kBigNumber, kGold, TextAlign::Center, kTitleFont).GetRect().Stretch();
    });
    // In the order they lie on each other: the results over the pause menu, which the finish also raises.
    Template::Register(std::string(kRaceScreensTemplate), [](SceneObject& root) {
        root.Add<Canvas>().sortingOrder = kRaceSortingOrder;
        ZD_UIGameplayPanel& hud = MakeGameplayPanel(root);
        MakeScorePopups(root);
        MobileControls& controls = MakeDrivingControls(root);
        MakeCountDown(root);
        ZD_UIOptionsHandler& pause = MakePauseMenu(root);
        MakeLayoutEditor(root, controls, pause, hud.Object());
        MakeResultsPanel(root);
        if (Application::IsDeveloperBuild()) AddFrameTime(root);
    });
}

}  // namespace dravelin::screens
