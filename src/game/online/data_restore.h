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

protected:
    void OnStart() override;
};

}  // namespace dravelin
