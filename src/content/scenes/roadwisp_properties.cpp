#include "content/scenes/roadwisp_properties.h"

#include "content/sound/sound_names.h"
#include "content/world/explosion.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/common/roadwisp_properties.h"

namespace dravelin::scenes {
namespace {

AudioClipPtr Clip(std::string_view name) {
    return Resources::Load<const AudioClip>(name);
}

std::shared_ptr<const ZD_RoadwispProperties> Make() {
    auto settings = std::make_shared<ZD_RoadwispProperties>();
    settings->_minimumSpeedForGainScore = 60;   // km/h: below this a near miss is no feat.
    settings->_minimumSpeedForHighSpeed = 120;  // km/h
    // Two cars of about 1.3 t that close on each other at 11 km/h: a drift into a car at a lane change survives, a
    // swerve into its side or a rear-end at 20 km/h does not.
    settings->_minimumCollisionForGameOver = 2;
    settings->_tiltCamera = true;
    // A good two-minute run through the traffic (4.2 km, 6 near misses, 70 s above the high speed) pays about 11,000,
    // a weaker one (3.9 km, 2 near misses, 55 s) about 8,700, a very good one (4.5 km, 12, 88 s) about 13,600.
    settings->_totalDistanceMoneyMP = 1400;  // A kilometre.
    settings->_totalNearMissMoneyMP = 250;
    settings->_totalOverspeedMoneyMP = 50;     // A second.
    settings->_totalOppositeDirectionMP = 40;  // A second.
    settings->_1MMoneyForTesting = false;
    for (const std::string_view piece : SoundNames::kMenuMusic) settings->mainMenuClips.push_back(Clip(piece));
    for (const std::string_view piece : SoundNames::kRaceMusic) settings->gameplayClips.push_back(Clip(piece));
    settings->buttonClickAudioClip = Clip(SoundNames::kButtonClick);
    settings->nearMissAudioClip = Clip(SoundNames::kNearMiss);
    settings->labelSlideAudioClip = Clip(SoundNames::kLabelSlide);
    settings->countingPointsAudioClip = Clip(SoundNames::kCountingPoints);
    settings->bombTimerAudioClip = Clip(SoundNames::kBombTimer);
    settings->hornClip = Clip(SoundNames::kHorn);
    settings->sirenAudioClip = Clip(SoundNames::kSiren);
    settings->explosionEffect = Resources::Load<const Template>(kExplosionTemplate);
    settings->trafficCarsLayer = MaskOf(LayerNamed("Traffic"));
    return settings;
}

}  // namespace

void RegisterRoadwispProperties() {
    Resources::Register<const ZD_RoadwispProperties>(std::string(ZD_RoadwispProperties::kResourceName), Make);
}

}  // namespace dravelin::scenes
