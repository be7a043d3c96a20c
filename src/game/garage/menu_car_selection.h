#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace dravelin {

// One car's tile in the showroom's strip: its picture, a lock while it is not owned, and a marker while it is shown.
class MenuCarSelectionItem : public Component {
public:
    static constexpr std::string_view kPicturePath = "Sprites/CarSprites/";

    Ref<RawImage> carImage;
    Ref<SceneObject> lockPanel, selected;
    Ref<UiImage> border;
    std::string path{kPicturePath};
    int carIndex = -1;
    std::string carName;
    Color selectedColor{0.9490197f, 0.4352942f, 0, 1};
    Color normalColor{1, 1, 1, 1};
    Ref<Button> carBtn;

    void OnCarSelected(int index);
    void RefreshCarLock();
    void OnClick();
    // Takes the car by name: its picture from the resources, its index from the catalogue.
    void SetInfos(const std::string& name);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The strip of car tiles, with arrows that show which way there is more.
class MenuCarSelectionUI : public Component {
public:
    Ref<SceneObject> grid;
    TemplatePtr carPrefab;
    Ref<SceneObject> leftArrow, rightArrow;
    std::vector<Ref<MenuCarSelectionItem>> cars;

    // A tile was clicked; the car's index.
    static inline Event<int> CarSelectedAction;

    void CreateCarUI();
    // The horizontal scroll position, 0 at the left end and 1 at the right.
    void OnScrool(float x);
    void RefreshAllCars();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine LockedCarsCheck();
};

}  // namespace dravelin
