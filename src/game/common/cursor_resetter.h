#pragma once

#include "engine/scene/scenes.h"

namespace dravelin {

// Keeps the system's pointer visible: a scene or a focus change never leaves it hidden or replaced.
class CursorResetter : public Component {
public:
    static constexpr const char* kObjectName = "CursorResetter";

    // The hook that runs before the first scene loads.
    static void Bootstrap();

    static inline Ref<CursorResetter> instance;

protected:
    void OnApplicationFocus(bool focused) override;

private:
    static void EnsureInstance();
    static void OnSceneLoaded(Scene& scene, LoadMode mode);
};

}  // namespace dravelin
