/*
 * The first carrier claims the static kept_; once that one is destroyed, the reference tests empty
 * and the next carrier created takes over.
 */
#include "game/common/persist_across_scenes.h"

namespace dravelin {

void PersistAcrossScenes::OnCreate() {
    if (MoveToRoot) Object().SetParent(nullptr);
    if (!kept_) {
        kept_ = this;
        Object().SurviveSceneLoads();
    } else if (kept_ != this) {
        Object().Destroy();
    }
}

}  // namespace dravelin
