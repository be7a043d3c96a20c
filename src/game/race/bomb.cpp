/*
 * Drives the light and beeper of an armed bomb. OnStart finds the parts, or switches the object
 * off outside the bomb mode; each physics step then advances a timer whose pace depends on the
 * bomb's health.
 */
#include "game/race/bomb.h"

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "game/common/create_audio_source.h"
#include "game/common/roadwisp_properties.h"

namespace dravelin {

void ZD_Bomb::OnStart() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!race || race->mode != ZD_GamePlayHandler::Mode::Bomb) {
        Object().SetActive(false);
        return;
    }
    handler = Object().GetInParent<ZD_PlayerHandler>();
    const auto settings = ZD_RoadwispProperties::Instance();
    bombTimerAudioSource =
        ZD_CreateAudioSource::NewAudioSource(Object(), "Bomb Timer AudioSource", 0, 0, kBeepVolume,
                                             settings ? settings->bombTimerAudioClip : nullptr, false, false, false);
    bombLight = Object().GetInChildren<Light>(Search::WithInactive);
    if (bombLight) {
        bombLight->SetEnabled(true);
        bombLight->intensity = 0;
    }
}

void ZD_Bomb::OnPhysicsStep() {
    if (!handler || !handler->bombTriggered) return;
    // The run is over, by this bomb or otherwise: nothing is left to count down over the results.
    if (handler->crashed) {
        // The easing below is no longer reached, so the light has to be put out here.
        if (bombLight) bombLight->intensity = 0;
        return;
    }
    const float seconds = Time::Delta();
    const float health = Clamp01(handler->bombHealth / ZD_PlayerHandler::kBombFullHealth);
    // At half health the timer gains 5 - 4 * 0.5 = 3 a second, so a beep comes every third of a
    // second.
    signalTimer += seconds * (kFastestBeeps - kBeepRange * health);
    if (bombLight) {
        const float target = signalTimer < kLitShare ? kLightOn : 0;
        // With a step of 0.02 s the share is 1 and the light switches at once.
        bombLight->intensity = Lerp(bombLight->intensity, target, seconds * kLightEase);
    }
    if (signalTimer >= 1) {
        signalTimer = 0;
        if (bombTimerAudioSource) bombTimerAudioSource->Play();
    }
}

}  // namespace dravelin
