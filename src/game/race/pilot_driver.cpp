#include "game/race/pilot_driver.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/common/pilot_hooks.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"

namespace dravelin {
namespace {

constexpr float kProbeHeight = 0.5f;  // m above the car's origin

// Metres of free road ahead of a point beside the car, up to the look-ahead.
float FreeAhead(const ZD_PlayerHandler& player, float sideways) {
    const auto settings = ZD_RoadwispProperties::Instance();
    const LayerMask traffic = settings ? settings->trafficCarsLayer : kAllLayers;
    const Vec3 origin = player.Object().Position() + Vec3{sideways, kProbeHeight, 0};
    const auto hit =
        Physics::BoxCast(origin, {0.9f, 0.4f, 0.1f}, kForward, {}, PilotDriver::kLookAhead, traffic, Triggers::Ignore);
    return hit ? hit->distance : PilotDriver::kLookAhead;
}

void Hold(std::string_view key, bool held) {
    if (Input::GetKey(key) != held) Input::FeedKey(key, held);
}

}  // namespace

void PilotDriver::Attach() {
    PilotHooks::drive = &Drive;
    PilotHooks::race = [] {
        const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
        return race && race->player ? Describe(*race->player) : Json(Json::Object{});
    };
}

void PilotDriver::Detach() {
    PilotHooks::drive = nullptr;
    PilotHooks::race = nullptr;
}

void PilotDriver::Drive() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    const bool running = race && race->player && !race->player->crashed;
    if (!running) {
        Hold("left", false);
        Hold("right", false);
        Hold("up", false);
        return;
    }
    const ZD_PlayerHandler& player = *race->player;
    const float x = player.Object().Position().x;
    // The lane to be in: this one while it is clear, else the clearer neighbour on the road.
    const float lane = (std::floor(x / kLaneWidth) + 0.5f) * kLaneWidth;
    float target = lane;
    if (FreeAhead(player, lane - x) < kLookAhead) {
        const float left = lane - kLaneWidth > -kRoadHalfWidth ? FreeAhead(player, lane - kLaneWidth - x) : 0;
        const float right = lane + kLaneWidth < kRoadHalfWidth ? FreeAhead(player, lane + kLaneWidth - x) : 0;
        target = left > right ? lane - kLaneWidth : lane + kLaneWidth;
    }
    Hold("up", true);
    Hold("left", x > target + kLaneSlack);
    Hold("right", x < target - kLaneSlack);
}

Json PilotDriver::Describe(const ZD_PlayerHandler& player) {
    const Vec3 position = player.Object().Position();
    return Json::Object{
        {"speed", double{player.speed}}, {"distance", double{player.distance}},
        {"score", double{player.score}}, {"nearMisses", std::int64_t{player.nearMisses}},
        {"crashed", player.crashed},     {"x", double{position.x}},
        {"z", double{position.z}},
    };
}

}  // namespace dravelin
