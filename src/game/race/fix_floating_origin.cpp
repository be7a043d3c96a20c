/*
 * Once the player's car has reached zLimit, one fixed offset is applied in turn to physics, sound,
 * particles and the player, and then handed to the listeners of Shifted.
 */
#include "game/race/fix_floating_origin.h"

#include "engine/audio/audio_mix.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/lookup.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"

namespace dravelin {

void ZD_FixFloatingOrigin::OnUpdate() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!race || !race->player) return;
    if (race->player->Object().Position().z >= zLimit) ResetBack();
}

// The step is zLimit, not the car's position: with the default limit, a car at z = 1003 lands at
// 3.
void ZD_FixFloatingOrigin::ResetBack() {
    // Everything moves, not a chosen few: what is left behind would jump against what moved.
    const Vec3 offset = kForward * -zLimit;
    Physics::ShiftWorld(offset);
    AudioMix::Shift(offset);
    for (const Ref<ParticleSystem>& particles : FindAll<ParticleSystem>()) particles->Shift(offset);
    if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance(); race && race->player) {
        race->player->WorldShifted(offset);
    }
    Shifted.Raise(offset);
}

}  // namespace dravelin
