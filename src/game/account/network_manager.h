#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;

// Shows a "no connection" popup while the device has no network, again every few frames even after the player closed
// it, and closes it as soon as the network is back. Its object survives scene loads.
class NetworkManager : public Component {
public:
    // Frames without network before the popup shows, and between showings after that.
    static constexpr int kFramesBeforePopup = 11;

    Ref<SceneObject> noConnectionPopup;

    bool internetConnection() const;
    void PrintState() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    int counter_ = 0;
};

}  // namespace dravelin
