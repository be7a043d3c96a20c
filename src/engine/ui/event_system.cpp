/*
 * Follows each pointer from press to release and sends the matching events to handlers found by
 * walking up from the object under it. Process handles hover and wheel first, then the frame's
 * pointers, then those that disappeared. State lives in one map entry per pointer id, so a press,
 * a drag and a click are judged against what that same pointer did before. Objects are remembered
 * through Ref between frames, because a handler may destroy them.
 */
#include "engine/ui/event_system.h"

#include <map>

#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace dravelin {
namespace {

struct TrackedPointer {
    PointerEventData data;
    std::vector<Ref<SceneObject>> hovered;  // The object under it and its parents, deepest first.
    // Set at the press and cleared once a drag begins; a release clicks only if it finds this same
    // object.
    Ref<SceneObject> clickable;
};

std::map<int, TrackedPointer> tracked;

// The handlers of that kind on one object, while they run and the groups above let them.
template <class Handler>
std::vector<Handler*> HandlersOn(SceneObject* object) {
    std::vector<Handler*> found;
    // A null object gives an empty list, so callers can pass one without checking.
    if (!object || !object->IsActive() || !UiSystem::IsInteractable(*object)) return found;
    for (const auto& component : object->Components()) {
        if (!component->IsRunning()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) found.push_back(handler);
    }
    return found;
}

// The object itself or its nearest parent with a handler of that kind.
template <class Handler>
SceneObject* FindUp(SceneObject* object) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        if (!HandlersOn<Handler>(at).empty()) return at;
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(SceneObject* object, Call call) {
    // A handler may destroy what the others sit on, so each is held by its component's Ref.
    std::vector<Ref<Component>> holders;
    const std::vector<Handler*> handlers = HandlersOn<Handler>(object);
    // The handler interfaces are not components themselves, so this casts across to the component
    // that implements them.
    for (Handler* handler : handlers) holders.push_back(dynamic_cast<Component*>(handler));
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (holders[i]) Guarded("pointer event", [&] { call(*handlers[i]); });
    }
}

SceneObject* ObjectAt(Vec2 pixel) {
    const Ref<Graphic> hit = UiSystem::HitTest(pixel);
    return hit ? &hit->Object() : nullptr;
}

void UpdateHover(TrackedPointer& pointer, SceneObject* over) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = over; at; at = at->Parent()) chain.push_back(at);
    const auto holds = [](const std::vector<Ref<SceneObject>>& list, SceneObject* object) {
        for (const Ref<SceneObject>& entry : list) {
            if (entry.Get() == object) return true;
        }
        return false;
    };
    // The old chain is copied and the new one stored before any event goes out, so exit handlers
    // already see the new object in `entered`.
    const std::vector<Ref<SceneObject>> previous = pointer.hovered;
    pointer.hovered = chain;
    pointer.data.entered = over;
    // Only the difference between the chains is told: going from one button to another in the same
    // panel, the first exits and the second enters, and the panel hears nothing. Exits run from
    // the deepest object up, enters from the outermost down.
    for (const Ref<SceneObject>& old : previous) {
        if (old && !holds(chain, old)) {
            Send<PointerExitHandler>(old, [&](PointerExitHandler& h) { h.OnPointerExit(pointer.data); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !holds(previous, *it)) {
            Send<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
        }
    }
}

void Press(TrackedPointer& pointer, SceneObject* over) {
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.dragging = false;
    SceneObject* down = FindUp<PointerDownHandler>(over);
    SceneObject* clickable = FindUp<PointerClickHandler>(over);
    // The press and the click may belong to different objects, say a handle inside a clickable
    // row. The nearest press handler wins; without one, the clickable object counts as pressed.
    data.pressed = down ? down : clickable;
    // Chosen at the press and kept, so a drag stays with its object after the pointer has left it.
    data.dragged = FindUp<DragHandler>(over);
    pointer.clickable = clickable;
    // Raised before OnPointerDown, so listeners hear of the press before the pressed widget does.
    EventSystem::Pressed.Raise(over);
    if (down) Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void Move(TrackedPointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!data.dragged || data.delta == Vec2{}) return;
    if (!data.dragging) {
        // One handler that asks for the threshold holds the drag back for all handlers on the
        // object.
        bool needsThreshold = false;
        for (DragHandler* handler : HandlersOn<DragHandler>(data.dragged)) {
            needsThreshold = needsThreshold || handler->DragNeedsThreshold();
        }
        // Measured straight from the press, not along the path: from (100, 100), a pointer at
        // (106, 107) still waits, while (106, 108) is exactly 10 away and starts the drag.
        if (needsThreshold && Distance(data.pressPosition, data.position) < EventSystem::kDragThresholdPixels) return;
        data.dragging = true;
        Send<DragHandler>(data.dragged, [&](DragHandler& h) { h.OnBeginDrag(data); });
        // A drag takes the press over: what was pressed is let go and will not be clicked.
        if (data.pressed && data.pressed.Get() != data.dragged.Get()) {
            Send<PointerUpHandler>(data.pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            data.pressed = nullptr;
        }
        pointer.clickable = nullptr;
    }
    // The move that begins a drag also reaches OnDrag, right after OnBeginDrag.
    Send<DragHandler>(data.dragged, [&](DragHandler& h) { h.OnDrag(data); });
}

void Release(TrackedPointer& pointer, SceneObject* over, bool cancelled) {
    PointerEventData& data = pointer.data;
    // The order is up, click, end of drag. `dragging` is cleared only afterwards, so the handlers
    // can still tell how the press ended.
    if (data.pressed) Send<PointerUpHandler>(data.pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickable = FindUp<PointerClickHandler>(over);
    // The search starts again from the object now under the pointer, so pressing a button's label
    // and letting go on its icon still clicks the button.
    if (!cancelled && !data.dragging && clickable && clickable == pointer.clickable.Get()) {
        Send<PointerClickHandler>(clickable, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging && data.dragged) {
        Send<DragHandler>(data.dragged, [&](DragHandler& h) { h.OnEndDrag(data); });
    }
    data.pressed = data.dragged = nullptr;
    data.dragging = false;
    pointer.clickable = nullptr;
}

void ProcessHover() {
    TrackedPointer& hover = tracked[PointerEventData::kHoverId];
    hover.data.pointerId = PointerEventData::kHoverId;
    const Vec2* position = Input::Hover();
    if (position) {
        hover.data.delta = *position - hover.data.position;
        hover.data.position = *position;
    }
    UpdateHover(hover, position ? ObjectAt(*position) : nullptr);

    const float wheel = Input::Wheel();
    if (wheel == 0) return;
    Vec2 at = hover.data.position;
    // With no hover position, the wheel acts where the first pointer is.
    if (!position && !Input::Pointers().empty()) at = Input::Pointers().front().position;
    // A copy, so that the scroll amount does not linger in the tracked hover data.
    PointerEventData event = hover.data;
    event.position = at;
    event.scroll = wheel;
    SceneObject* target = FindUp<ScrollHandler>(ObjectAt(at));
    if (target) Send<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(event); });
}

}  // namespace

void EventSystem::Process() {
    ProcessHover();
    // The hover entry counts as seen from the start, or the sweep at the end would drop it every
    // frame.
    std::vector<int> seen{PointerEventData::kHoverId};
    for (const Pointer& pointer : Input::Pointers()) {
        seen.push_back(pointer.id);
        TrackedPointer& state = tracked[pointer.id];
        state.data.pointerId = pointer.id;
        state.data.position = pointer.position;
        state.data.delta = pointer.delta;
        SceneObject* over = ObjectAt(pointer.position);
        switch (pointer.phase) {
            case Pointer::Phase::Began:
                UpdateHover(state, over);
                Press(state, over);
                break;
            case Pointer::Phase::Moved:
            case Pointer::Phase::Stationary:
                UpdateHover(state, over);
                Move(state);
                break;
            case Pointer::Phase::Ended:
            case Pointer::Phase::Cancelled:
                // The last movement counts before the release, and may still turn the press into a
                // drag that rules out the click.
                Move(state);
                Release(state, over, pointer.phase == Pointer::Phase::Cancelled);
                UpdateHover(state, nullptr);
                break;
        }
    }
    // A pointer that vanished without an end (the window lost it) lets go too.
    for (auto it = tracked.begin(); it != tracked.end();) {
        if (Contains(seen, it->first)) {
            ++it;
            continue;
        }
        // Treated as cancelled: the pressed object gets its up and a running drag its end, but
        // nothing is clicked.
        Release(it->second, nullptr, true);
        UpdateHover(it->second, nullptr);
        it = tracked.erase(it);
    }
}

}  // namespace dravelin
