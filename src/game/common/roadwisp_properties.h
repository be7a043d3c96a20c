#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"

namespace dravelin {

// The driving template's tuning and sounds, one asset that content provides under the name kResourceName.
struct ZD_RoadwispProperties {
    static constexpr std::string_view kResourceName = "ZD_RoadwispProperties";

    // Loaded on first use and kept; loaded again once the kept one has been let go. None when content has none.
    static std::shared_ptr<const ZD_RoadwispProperties> Instance();

    int _minimumSpeedForGainScore = 0;     // km/h, for scoring and near misses.
    int _minimumSpeedForHighSpeed = 0;     // km/h, for the overspeed bonus.
    int _minimumCollisionForGameOver = 0;  // Impulse / 1000 of a crash into traffic that ends the run.
    bool _tiltCamera = false;              // The driver view leans with the car.
    int _totalDistanceMoneyMP = 0;         // Money per unit of distance.
    int _totalNearMissMoneyMP = 0;         // Money per near miss.
    int _totalOverspeedMoneyMP = 0;        // Money per unit of overspeed time.
    int _totalOppositeDirectionMP = 0;     // Money per unit of opposite-direction time.
    bool _1MMoneyForTesting = false;       // The main menu then sets the coin counter to a million.
    TemplatePtr explosionEffect;
    std::vector<AudioClipPtr> mainMenuClips;
    std::vector<AudioClipPtr> gameplayClips;
    AudioClipPtr buttonClickAudioClip;
    AudioClipPtr nearMissAudioClip;
    AudioClipPtr labelSlideAudioClip;
    AudioClipPtr countingPointsAudioClip;
    AudioClipPtr bombTimerAudioClip;
    AudioClipPtr hornClip;
    AudioClipPtr sirenAudioClip;
    LayerMask trafficCarsLayer = 0;
};

}  // namespace dravelin
