/*
 * Default answers to the traffic's questions about the race: each call looks the race controller
 * up afresh, so a new one is picked up without relinking, and with none present the answer is
 * false.
 */
#include "game/traffic/traffic_hooks.h"

#include "game/race/gameplay_handler.h"
#include "game/race/race_hooks.h"

namespace dravelin {
namespace {

using Mode = ZD_GamePlayHandler::Mode;
using DayOrNight = ZD_GamePlayHandler::DayOrNight;

}  // namespace

std::function<bool()> TrafficHooks::raceExists = [] { return static_cast<bool>(ZD_GamePlayHandler::Instance()); };

std::function<bool()> TrafficHooks::raceStarted = [] {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    return race && race->gameStarted;
};

std::function<bool()> TrafficHooks::twoWay = [] {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    return race && race->mode == Mode::TwoWay;
};

std::function<bool()> TrafficHooks::night = [] {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    return race && race->dayOrNight == DayOrNight::Night;
};

// RaceHooks::inRoom is read at call time, so assigning it later still takes effect; while it is
// empty the answer is false.
std::function<bool()> TrafficHooks::inRoom = [] { return RaceHooks::inRoom && RaceHooks::inRoom(); };

}  // namespace dravelin
