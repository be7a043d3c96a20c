#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace dravelin {

class Texture;

// The categories of the modification menu, as its drop-down lists them.
enum class CarCustomizeModType {
    color = 1,
    wheel = 2,
    upgrade = 3,
    decal = 4,
    neon = 5,
    spoiler = 6,
    siren = 7,
    customization = 8
};

// The modification menu's drop-down of categories: its header shows the chosen category's picture.
class CarCustomizeModChangePanel : public Component {
public:
    Ref<UiImage> mainModImage;
    Ref<SceneObject> panel, arrowDown, arrowUp;
    std::shared_ptr<Texture> mainModSp;
    std::map<CarCustomizeModType, std::shared_ptr<Texture>> modSprites;

    void ChangeMod(CarCustomizeModType mod);
    void TogglePanel();
    void OpenPanel();
    // Also puts the menu back to no category.
    void ClosePanel();
    void ChangeCar() { ResetHeader(); }
    void OnCarChange(int /*carIndex*/) { ResetHeader(); }

protected:
    void OnCreate() override;

private:
    void ResetHeader();
};

// Flips between the pages of a colour panel, round and round.
class ColorPanelChanger : public Component {
public:
    Ref<Text> curText;
    std::vector<Ref<Text>> partText;  // One title a page.
    std::vector<Ref<SceneObject>> partPanel;
    int val = 0;

    // Forward for a non-zero step, back for zero.
    void ChangePanel(int cVal);

protected:
    void OnCreate() override;

private:
    void ShowPage();
};

// Opens and closes the statistics panel; its button darkens while the panel is open.
class StatisticPanelToggle : public Component {
public:
    static constexpr Color kOpenColor{0, 0, 0, 0.7f};
    static constexpr Color kClosedColor{1, 1, 1, 1};

    Ref<SceneObject> statPanel;
    Ref<UiImage> buttonBg;
    std::shared_ptr<Texture> openSp, closeSp;

    void TogglePanel();
    void OpenPanel();
    void ClosePanel();
};

}  // namespace dravelin
