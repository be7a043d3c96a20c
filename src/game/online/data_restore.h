#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/online/reply_parts.h"

namespace dravelin {

// Gives back what the server says the player lost, when a scene that holds it starts after a load reply that carried
// amounts to restore. Once given, they are not given again: only the next load reply can bring more.
class DataRestore : public Component {
public:
    static inline std::optional<DataToRestore> dataToRestore;

    // What a load reply says is to be given back; it replaces whatever was waiting.
    static void SetFromServer(std::optional<DataToRestore> amounts);

protected:
    void OnStart() override;

private:
    // Counts the load replies' word on it, so that a refused request does not bring back what a later one withdrew.
    static inline int fromServer_ = 0;
};

}  // namespace dravelin
