#pragma once

#include <set>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_event.h"

namespace dravelin {

class Graphic;

// The base of every control: it follows the pointers over it and shows its state by tinting its target graphic.
// Richer looks listen to `stateChanged`.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    struct Tints {
        Color normal = kWhite;
        Color highlighted{1.08f, 1.08f, 1.08f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
    };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Tints tints;
    UiEvent<State> stateChanged;

    // Its own flag and those of the groups above.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return !down_.empty(); }

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows the state at once, rather than at the end of the frame.
    void RefreshLook();

private:
    void OnLateUpdate() override;

    std::set<int> inside_, down_;
    State shown_ = State::Normal;
    bool hasShown_ = false;
};

}  // namespace dravelin
