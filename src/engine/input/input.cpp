/*
 * Collects input as it arrives and turns it into one picture per frame. The Feed methods queue or
 * overwrite the fed fields, BeginFrame moves these into the frame's fields, and the getters read
 * those. Keys, text, pointers, hover, wheel and tilt therefore hold still between two calls of
 * BeginFrame, and what is fed after one shows at the next. ReleaseAll goes through the same
 * queues.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/maths.h"
#include "engine/core/time.h"

namespace dravelin {
namespace {

// Steering keys stand in for the accelerometer at this rate, in tilt units a second, and settle back as fast.
constexpr float kKeyTiltRate = 4.0f;

struct HeldSet {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> held, down, up;

    // Only a change of state counts, so a repeated press adds no second edge. Pressed and released
    // within one frame, a name ends up in both down and up but not in held.
    void Set(std::string_view name, bool pressed) {
        const auto found = held.find(name);
        if (pressed && found == held.end()) {
            held.emplace(name);
            down.emplace(name);
        } else if (!pressed && found != held.end()) {
            held.erase(found);
            up.emplace(name);
        }
    }
};

struct FedPointer {
    int id = 0;
    Vec2 position;
    bool down = false;
};

struct State {
    // What was fed since the last frame.
    std::vector<std::pair<std::string, bool>> fedKeys;
    std::string fedText;
    std::vector<FedPointer> fedPointers;  // In the order they came.
    // Not emptied by BeginFrame: a resting mouse sends nothing, and its last place must stay until
    // a new one or null is fed.
    std::optional<Vec2> fedHover;
    float fedWheel = 0;
    // Stays set after the first reading, so from then on the tilt comes from here and no longer
    // from the steering keys.
    std::optional<float> fedTilt;

    // This frame.
    HeldSet keys;
    std::string text;
    std::vector<Pointer> pointers;
    std::optional<Vec2> hover;
    float wheel = 0;
    float tilt = 0;
    bool hasAccelerometer = false;
    float keyTilt = 0;
};

State state;

// Applies what was fed in order. A pointer that begins or ends in a frame takes no further change in it, so that a
// press and a release fed between two frames (a quick click) still make one frame down and one frame up.
void AdvancePointers() {
    std::vector<Pointer> next;
    std::map<int, Vec2> startOfFrame;
    for (const Pointer& previous : state.pointers) {
        // Dropping finished pointers here is what makes an end visible for exactly one frame.
        if (previous.phase == Pointer::Phase::Ended || previous.phase == Pointer::Phase::Cancelled) continue;
        Pointer pointer = previous;
        pointer.delta = {};
        pointer.phase = Pointer::Phase::Stationary;
        // Kept so that the delta spans the whole frame: fed 14 and then 19 from a start at 10, it
        // is 9, not the last step of 5.
        startOfFrame[pointer.id] = pointer.position;
        next.push_back(pointer);
    }
    std::set<int> settled;
    std::vector<FedPointer> later;
    for (const FedPointer& fed : state.fedPointers) {
        if (settled.contains(fed.id)) {
            // Waits for the next frame in its old order. Press, move and release fed together show
            // as Began now, and as Ended at the moved place a frame later.
            later.push_back(fed);
            continue;
        }
        const auto known = std::find_if(next.begin(), next.end(), [&](const Pointer& p) { return p.id == fed.id; });
        if (known == next.end()) {
            if (!fed.down) continue;  // Released before it was ever seen down: nothing to end.
            next.push_back({fed.id, fed.position, {}, Pointer::Phase::Began});
            settled.insert(fed.id);
            continue;
        }
        known->position = fed.position;
        known->delta = fed.position - startOfFrame[fed.id];
        if (!fed.down) {
            known->phase = Pointer::Phase::Ended;
            // A new press with this id then waits a frame, by which time the ended pointer is gone
            // and it can begin afresh.
            settled.insert(fed.id);
        } else {
            // A pointer that moved and came back within the frame counts as Stationary.
            known->phase = known->delta == Vec2{} ? Pointer::Phase::Stationary : Pointer::Phase::Moved;
        }
    }
    state.pointers = std::move(next);
    state.fedPointers = std::move(later);
}

}  // namespace

bool Input::GetKey(std::string_view name) {
    return state.keys.held.contains(name);
}

bool Input::GetKeyDown(std::string_view name) {
    return state.keys.down.contains(name);
}

bool Input::GetKeyUp(std::string_view name) {
    return state.keys.up.contains(name);
}

const std::string& Input::TypedText() {
    return state.text;
}

const std::vector<Pointer>& Input::Pointers() {
    return state.pointers;
}

const Vec2* Input::Hover() {
    // Points into the shared state, so its target changes with BeginFrame; do not keep it across
    // frames.
    return state.hover ? &*state.hover : nullptr;
}

float Input::Wheel() {
    return state.wheel;
}

float Input::Tilt() {
    return state.tilt;
}

bool Input::HasAccelerometer() {
    return state.hasAccelerometer;
}

void Input::FeedKey(std::string_view name, bool down) {
    state.fedKeys.emplace_back(name, down);
}

void Input::FeedText(std::string_view text) {
    state.fedText += text;
}

void Input::FeedPointer(int id, Vec2 position, bool down) {
    state.fedPointers.push_back({id, position, down});
}

void Input::FeedHover(const Vec2* position) {
    state.fedHover = position ? std::optional<Vec2>(*position) : std::nullopt;
}

void Input::FeedWheel(float lines) {
    state.fedWheel += lines;
}

void Input::FeedTilt(float tilt) {
    state.fedTilt = Clamp(tilt, -1, 1);
    state.hasAccelerometer = true;
}

void Input::BeginFrame() {
    // Edges last one frame, so they go before the new changes are applied.
    state.keys.down.clear();
    state.keys.up.clear();
    for (const auto& [name, down] : state.fedKeys) state.keys.Set(name, down);
    state.fedKeys.clear();
    state.text = std::exchange(state.fedText, {});
    AdvancePointers();
    state.hover = state.fedHover;
    state.wheel = std::exchange(state.fedWheel, 0.0f);

    if (state.fedTilt) {
        state.tilt = *state.fedTilt;
    } else {
        // Reads the held keys, so the fed ones must be applied by now. Opposite directions
        // together give 0.
        const float target =
            (GetKey("right") || GetKey("d") ? 1.0f : 0.0f) - (GetKey("left") || GetKey("a") ? 1.0f : 0.0f);
        // At 4 units a second, full tilt takes a quarter of a second from rest, and half a second
        // from one side to the other.
        state.keyTilt = MoveTowards(state.keyTilt, target, kKeyTiltRate * Time::RealDelta());
        state.tilt = state.keyTilt;
    }
}

void Input::ReleaseAll() {
    // Fed as ordinary releases, so that the next BeginFrame reports them through GetKeyUp.
    for (const std::string& name : std::set(state.keys.held)) state.fedKeys.emplace_back(name, false);
    std::map<int, Vec2> lastSeen;
    for (const Pointer& pointer : state.pointers) lastSeen[pointer.id] = pointer.position;
    // Runs second so that a newer fed position wins over the one shown, and a press not yet shown
    // is released too.
    for (const FedPointer& fed : state.fedPointers) lastSeen[fed.id] = fed.position;
    // A release for a pointer that has already ended does no harm: AdvancePointers skips it as
    // unknown.
    for (const auto& [id, position] : lastSeen) state.fedPointers.push_back({id, position, false});
}

}  // namespace dravelin
