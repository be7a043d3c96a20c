#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/online/reply_parts.h"

namespace dravelin {

// Gives back what the server says the player lost, each time a scene that holds it starts, while the last load reply
// carried amounts to restore.
class DataRestore : public Component {
public:
    static inline std::optional<DataToRestore> dataToRestore;

protected:
    void OnStart() override;
};

}  // namespace dravelin
