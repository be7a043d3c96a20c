#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_event.h"

namespace dravelin {

// Turns the frame's pointers, hover and wheel into widget events. Each finger and the mouse are followed apart, so
// two fingers can hold two buttons. The UI system runs it at the frame's pointer phase.
class EventSystem {
public:
    // Pixels that a pointer moves before a press becomes a drag.
    static constexpr float kDragThresholdPixels = 10;

    static void Process();

    // Raised on every press, with the object pressed (null on empty space); a text field that loses it ends editing.
    static inline Event<SceneObject*> Pressed;
};

}  // namespace dravelin
