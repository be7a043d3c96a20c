#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_event.h"

namespace dravelin {

// Pointer events of its object as events that a recipe or a game component can listen to, for widgets that are not
// buttons: a held pedal, a draggable control, a scrolling credits roll.
class PointerEvents : public Component,
                      public PointerEnterHandler,
                      public PointerExitHandler,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public DragHandler {
public:
    UiEvent<PointerEventData&> enter, exit, down, up, click, beginDrag, drag, endDrag;

    void OnPointerEnter(PointerEventData& event) override { enter.Invoke(event); }
    void OnPointerExit(PointerEventData& event) override { exit.Invoke(event); }
    void OnPointerDown(PointerEventData& event) override { down.Invoke(event); }
    void OnPointerUp(PointerEventData& event) override { up.Invoke(event); }
    void OnPointerClick(PointerEventData& event) override { click.Invoke(event); }
    void OnBeginDrag(PointerEventData& event) override { beginDrag.Invoke(event); }
    void OnDrag(PointerEventData& event) override { drag.Invoke(event); }
    void OnEndDrag(PointerEventData& event) override { endDrag.Invoke(event); }
};

}  // namespace dravelin
