#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace dravelin {

class Texture;

// What a house ad shows: the game's own offers, made up by whoever installs the creative source.
struct HouseAd {
    std::string title;
    std::string tagline;
    std::shared_ptr<Texture> picture;  // May be null.
};

// How the stand-in network puts its ads on the screen. The network keeps the time and decides what happens; a view only
// draws, and reports the player's taps.
class AdView {
public:
    virtual ~AdView() = default;

    // A full-screen ad with a close button; `close` is called when the player taps it.
    virtual void ShowInterstitial(const HouseAd& ad, Action close) = 0;
    // A video the player may leave early; `secondsLeft` says how long it still runs, 0 once the reward is earned.
    virtual void ShowRewarded(const HouseAd& ad, std::function<float()> secondsLeft, Action close) = 0;
    // A slim strip at the bottom of the screen.
    virtual void ShowBanner(const HouseAd& ad) = 0;
    virtual void HideBanner() = 0;
    // Takes down the full-screen ad, if one is up.
    virtual void CloseFullScreen() = 0;
};

}  // namespace dravelin
