#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace dravelin {

class GameEventListener;

// A named happening that code raises and that listeners in the loaded scenes answer, the last registered first.
class GameEvent {
public:
    // A listener that unregisters itself or others while answering does not disturb the rest: each listener that was
    // registered when the raise began answers once, unless it was unregistered before its turn came.
    void Raise() const;

    // No duplicates.
    void RegisterListener(GameEventListener& listener);
    void UnRegisterListener(const GameEventListener& listener);

    int ListenerCount() const { return static_cast<int>(listeners.size()); }

private:
    bool IsRegistered(const GameEventListener* listener) const;

    std::vector<Ref<GameEventListener>> listeners;
};

// Answers its event with its wired response while it is enabled.
class GameEventListener : public Component {
public:
    std::shared_ptr<GameEvent> Event;
    Action Response;

    void OnEventRaised() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<GameEvent> registeredWith_;
};

}  // namespace dravelin
