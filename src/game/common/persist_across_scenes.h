#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin {

// Keeps its object through scene loads. Only one object carrying it survives in the whole game: every later carrier,
// in any scene and whatever else it carries, removes itself when it is created.
class PersistAcrossScenes : public Component {
public:
    bool MoveToRoot = true;

protected:
    void OnCreate() override;

private:
    static inline Ref<PersistAcrossScenes> kept_;
};

}  // namespace dravelin
