/*
 * Delivers an event to its registered listeners, newest first. Listeners join when enabled and
 * leave when disabled, so the list follows their state.
 */
#include "game/common/game_event.h"

#include <algorithm>

namespace dravelin {

void GameEvent::Raise() const {
    // Iterating over a copy lets answers change the live list; the check against that list below
    // then skips listeners removed meanwhile.
    const std::vector<Ref<GameEventListener>> registered = listeners;
    for (auto listener = registered.rbegin(); listener != registered.rend(); ++listener) {
        if (*listener && IsRegistered(*listener)) (*listener)->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    if (!IsRegistered(&listener)) listeners.emplace_back(listener);
}

void GameEvent::UnRegisterListener(const GameEventListener& listener) {
    const auto found = std::find(listeners.begin(), listeners.end(), &listener);
    if (found != listeners.end()) listeners.erase(found);
}

bool GameEvent::IsRegistered(const GameEventListener* listener) const {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

void GameEventListener::OnEventRaised() const {
    if (Response) Response();
}

void GameEventListener::OnEnable() {
    if (!Event) return;
    Event->RegisterListener(*this);
    // Remembered apart from Event, so that OnDisable leaves the event actually joined even if
    // Event was reassigned. Being weak, it doesn't keep the event alive.
    registeredWith_ = Event;
}

void GameEventListener::OnDisable() {
    if (const std::shared_ptr<GameEvent> event = registeredWith_.lock()) event->UnRegisterListener(*this);
    registeredWith_.reset();
}

}  // namespace dravelin
