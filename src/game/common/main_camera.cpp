#include "game/common/main_camera.h"

#include "engine/audio/audio_listener.h"

namespace dravelin {

Ref<SceneObject> MainCameraObject() {
    AudioListener* ears = AudioListener::Current();
    return ears ? &ears->Object() : nullptr;
}

}  // namespace dravelin
