#include "content/screens/kit/parts.h"
#include "content/screens/race/layout_editor.h"
#include "content/screens/race/race_screens.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace dravelin::screens {

using namespace kit;

void RegisterRaceScreenTemplates() {
    Template::Register(std::string(kScorePopupTemplate), [](SceneObject& root) {
        root.Add<RectTransform>().sizeDelta = {400, 100};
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
    });
}

}  // namespace dravelin::screens
