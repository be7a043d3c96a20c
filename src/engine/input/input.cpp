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
    std::set<std::string, std::less<>> held, down, up;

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
    Vec2 position;
    bool down = false;
};

struct State {
    // What was fed since the last frame.
    std::vector<std::pair<std::string, bool>> fedKeys;
    std::string fedText;
    std::map<int, FedPointer> fedPointers;
    std::optional<Vec2> fedHover;
    float fedWheel = 0;
    std::optional<float> fedTilt;

    // This frame.
    HeldSet keys, buttons;
    std::string text;
    std::vector<Pointer> pointers;
    std::optional<Vec2> hover;
    float wheel = 0;
    float tilt = 0;
    bool hasAccelerometer = false;
    float keyTilt = 0;
};

State state;

void AdvancePointers() {
    std::vector<Pointer> next;
    for (const Pointer& previous : state.pointers) {
        if (previous.phase == Pointer::Phase::Ended || previous.phase == Pointer::Phase::Cancelled) continue;
        Pointer pointer = previous;
        const auto fed = state.fedPointers.find(pointer.id);
        if (fed == state.fedPointers.end()) {
            pointer.delta = {};
            pointer.phase = Pointer::Phase::Stationary;
        } else {
            pointer.delta = fed->second.position - previous.position;
            pointer.position = fed->second.position;
            pointer.phase = !fed->second.down         ? Pointer::Phase::Ended
                            : pointer.delta == Vec2{} ? Pointer::Phase::Stationary
                                                      : Pointer::Phase::Moved;
        }
        next.push_back(pointer);
    }
    for (const auto& [id, fed] : state.fedPointers) {
        const bool known = std::any_of(next.begin(), next.end(), [id = id](const Pointer& p) { return p.id == id; });
        if (!known && fed.down) next.push_back({id, fed.position, {}, Pointer::Phase::Began});
    }
    state.pointers = std::move(next);
    // A finger that went up keeps its last report until it is seen again; only changes are fed.
    std::erase_if(state.fedPointers, [](const auto& entry) { return !entry.second.down; });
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

bool Input::GetButton(std::string_view name) {
    return state.buttons.held.contains(name);
}

bool Input::GetButtonDown(std::string_view name) {
    return state.buttons.down.contains(name);
}

void Input::SetButton(std::string_view name, bool held) {
    state.buttons.Set(name, held);
}

const std::vector<Pointer>& Input::Pointers() {
    return state.pointers;
}

const Vec2* Input::Hover() {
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
    state.fedPointers[id] = {position, down};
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
    state.keys.down.clear();
    state.keys.up.clear();
    state.buttons.down.clear();
    state.buttons.up.clear();
    for (const auto& [name, down] : state.fedKeys) state.keys.Set(name, down);
    state.fedKeys.clear();
    state.text = std::exchange(state.fedText, {});
    AdvancePointers();
    state.hover = state.fedHover;
    state.wheel = std::exchange(state.fedWheel, 0.0f);

    if (state.fedTilt) {
        state.tilt = *state.fedTilt;
    } else {
        const float target =
            (GetKey("right") || GetKey("d") ? 1.0f : 0.0f) - (GetKey("left") || GetKey("a") ? 1.0f : 0.0f);
        state.keyTilt = MoveTowards(state.keyTilt, target, kKeyTiltRate * Time::RealDelta());
        state.tilt = state.keyTilt;
    }
}

void Input::ReleaseAll() {
    for (const std::string& name : std::set(state.keys.held)) state.fedKeys.emplace_back(name, false);
    for (auto& [id, pointer] : state.fedPointers) pointer.down = false;
    for (const Pointer& pointer : state.pointers) state.fedPointers[pointer.id] = {pointer.position, false};
    for (const std::string& name : std::set(state.buttons.held)) state.buttons.Set(name, false);
}

}  // namespace dravelin
