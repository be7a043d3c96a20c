#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"
#include "game/record/ui_property_info.h"

namespace dravelin {

class Graphic;
class RectTransform;
class SceneObject;

enum class UIBackType { Position = 0, Scale = 1, Transparent = 2 };

// One step of the layout editor's undo history.
struct UIPropertyBackInfo {
    std::string key;
    UIBackType uiType = UIBackType::Position;
    bool isFirstData = false;  // Recorded when a control was selected.
    Vec3 backPos;
    Vec3 backScale = kUnitScale;
    float backTransparentVal = 1;

    UIPropertyBackInfo() = default;
    UIPropertyBackInfo(std::string key, Vec3 position, Vec3 scale, float transparent, UIBackType type, bool first)
        : key(std::move(key)),
          uiType(type),
          isFirstData(first),
          backPos(position),
          backScale(scale),
          backTransparentVal(transparent) {}
};

// The parts of one arrangeable control and what the editor remembers of it.
struct UIPropertyReference {
    std::string key;
    Ref<RectTransform> uiParent;        // Position and size apply here.
    Ref<SceneObject> borderObject;      // The outline of the selected control.
    Ref<SceneObject> uiPropertyButton;  // Picks the control while the editor is open.
    // Their alpha is the control's opacity; the first one is read for the sliders and the defaults.
    std::vector<Ref<Graphic>> uiTransparentImage;
    Vec3 defaultParentPos;
    Vec3 defaultParentScale = kUnitScale;
    Color defaultTransparentImage = kWhite;
    Vec3 parentPos;
    Vec3 parentScale = kUnitScale;
    float transparentVal = 1;
};

// A driving control that the player can move, resize and fade. Its select button forwards presses and drags here.
class UIProperty : public Component {
public:
    static constexpr std::string_view kBorderName = "outlines";
    static constexpr std::string_view kSelectButtonName = "selectUI";
    static constexpr std::string_view kSteeringWheelKey = "SteeringWheel";
    static constexpr float kRetrySeconds = 0.1f;
    static constexpr float kMinimumOpacity = 0.15f;
    static constexpr Color kInsideColor{1, 235.0f / 255, 4.0f / 255, 1};
    static constexpr Color kOutsideColor{1, 0, 0, 1};

    std::string key;  // Under which a control made at run time registers.
    bool isPrefabUI = false;
    // The graphics whose colour a reset restores, with the colours captured by DefaultInfo.
    std::vector<std::pair<Ref<Graphic>, Color>> defaultTransparentImage;
    UIPropertyReference reference;
    Vec3 tempPos;
    Color tempColor = kWhite;
    bool isDefaultInfo = false;
    bool isLoadSystem = false;
    UIPropertyInfo info;

    void SelectUI();
    // `pointer` in window pixels; `grab` is where the control's pivot sat from the pointer when the drag began.
    void DragUI(Vec2 pointer, Vec2 grab = {});
    void EndDrag();
    void DefaultInfo();
    void ResetTransparent();
    // Whether the outline lies wholly on the screen.
    bool UIOutSide() const;
    // Whether the control lies wholly on the screen; logs the first corner that does not.
    bool UIInCanvas() const;
    // Fills the reference from the control's own children, as the editor's scenes name them.
    void GetReferences();

    // The control's opacity: a group on its root takes it, else each transparent graphic as its alpha.
    void ApplyOpacity(float alpha);
    Vec3 AnchoredPosition() const;
    void SetAnchoredPosition(Vec3 position);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine ApplyStoredOpacity();
    void WaiterInstance();
    void SetOutlineColor(Color color);
    Color OutlineColor() const;
};

// The select button over a control while the editor is open: a press selects it, a drag moves it.
class UIPropertySelectButton : public Selectable, public DragHandler {
public:
    Ref<UIProperty> property;

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    Vec2 grab_;
};

}  // namespace dravelin
