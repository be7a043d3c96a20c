/*
 * The applier's look is copied before the stream is handed to it, so that a read failing part way
 * can be undone.
 */
#include "game/online_race/mod_look_sync.h"

#include "engine/scene/scene_object.h"
#include "game/garage/mod_applier.h"

namespace dravelin {

void ModLookSync::OnSerializeView(ModStream& stream) {
    const Ref<ZD_ModApplier> applier = Object().Get<ZD_ModApplier>();
    if (!applier) return;
    const ModLook before = applier->received;
    applier->OnSerializeView(stream);
    if (!stream.IsWriting() && stream.Failed()) applier->received = before;
}

}  // namespace dravelin
