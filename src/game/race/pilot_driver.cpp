#include "game/race/pilot_driver.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/common/pilot_hooks.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "game/race/race_hooks.h"

namespace dravelin {
namespace {

constexpr float kProbeHeight = 0.5f;  // m above the car's origin
// Wider than a car: one that straddles the lane line, or is moving over, blocks the lane.
constexpr Vec3 kProbeHalfSize{1.3f, 0.4f, 0.1f};  // m
// A traffic car that moved this far along the road in one frame was put somewhere new by the pool.
constexpr float kPlacedAnew = 20;  // m
constexpr std::string_view kFlashKey = "h";

LayerMask TrafficLayer() {
    const auto settings = ZD_RoadwispProperties::Instance();
    return settings ? settings->trafficCarsLayer : kAllLayers;
}

// Seconds until the car would reach the nearest car ahead in that lane, at the speeds of both; a car beside reads as
// none left.
float TimeAhead(const ZD_PlayerHandler& player, float laneX) {
    const Vec3 at = player.Object().Position();
    const Vec3 origin{laneX, at.y + kProbeHeight, at.z - PilotDriver::kLookBehind};
    const float reach = PilotDriver::kLookAhead + PilotDriver::kLookBehind;
    const auto hit = Physics::BoxCast(origin, kProbeHalfSize, kForward, {}, reach, TrafficLayer(), Triggers::Ignore);
    if (!hit) return PilotDriver::kClearSeconds;
    const float own = std::max(player.rigid ? player.rigid->Velocity().z : 0, PilotDriver::kCruise);
    const float theirs = hit->rigidbody ? hit->rigidbody->Velocity().z : 0;
    const float gap = std::max(hit->distance - PilotDriver::kLookBehind - PilotDriver::kHalfLength, 0.0f);
    return std::min(gap / std::max(own - theirs, PilotDriver::kLeastClosing), PilotDriver::kClearSeconds);
}

// The road left before the car must brake for the nearest car in its own path, wherever it is between the lanes:
// the gap, less what braking takes to come down to that car's speed.
float RoomAhead(const ZD_PlayerHandler& player) {
    const Vec3 at = player.Object().Position();
    const Vec3 origin{at.x, at.y + kProbeHeight, at.z};
    const auto hit = Physics::BoxCast(origin, kProbeHalfSize, kForward, {}, PilotDriver::kLookAhead, TrafficLayer(),
                                      Triggers::Ignore);
    if (!hit) return PilotDriver::kLookAhead;
    const float own = player.rigid ? player.rigid->Velocity().z : 0;
    const float theirs = hit->rigidbody ? hit->rigidbody->Velocity().z : 0;
    const float closing = std::max(own - theirs, 0.0f);
    return hit->distance - PilotDriver::kHalfLength - closing * closing / (2 * PilotDriver::kBraking);
}

float LaneX(int lane) {
    return PilotDriver::kLaneWidth * (static_cast<float>(lane) + 0.5f - PilotDriver::kLanes / 2.0f);
}

void Hold(std::string_view key, bool held) {
    if (Input::GetKey(key) != held) Input::FeedKey(key, held);
}

PilotDriver::Tally tally;
// The lane that the driver keeps to or is on its way to; none before the first frame of a race.
int goalLane = -1;
// How far ahead of the player each traffic car was in the last frame, and whether it already came up as a decision
// since it was last put ahead. The pool's cars live as long as the race.
struct Seen {
    float ahead = 0;  // m
    bool decided = false;
};
std::unordered_map<const SceneObject*, Seen> seen;

std::vector<Ref<SceneObject>> ActiveTraffic() {
    return RaceHooks::trafficCars ? RaceHooks::trafficCars() : std::vector<Ref<SceneObject>>{};
}

float VelocityZ(const SceneObject& car) {
    const Ref<Rigidbody> body = car.Get<Rigidbody>();
    return body ? body->Velocity().z : 0;
}

void CountPasses(const ZD_PlayerHandler& player) {
    tally.seconds += Time::Delta();
    const Vec3 at = player.Object().Position();
    const float own = VelocityZ(player.Object());
    for (const Ref<SceneObject>& car : ActiveTraffic()) {
        if (!car) continue;
        const Vec3 offset = car->Position() - at;
        const auto [last, fresh] = seen.try_emplace(car.Get(), Seen{offset.z});
        // A car put back ahead by the pool jumps forward, never from ahead to behind.
        if (!fresh && last->second.ahead > 0 && offset.z <= 0 && std::abs(offset.x) < PilotDriver::kLaneWidth) {
            ++tally.passed;
        }
        if (offset.z <= 0 || std::abs(offset.z - last->second.ahead) > kPlacedAnew) last->second.decided = false;
        // At the pace the driver means to keep, as it judges the lanes.
        const float closing = std::max(own, PilotDriver::kCruise) - VelocityZ(*car);
        const float gap = offset.z - 2 * PilotDriver::kHalfLength;
        if (!last->second.decided && offset.z > 0 && std::abs(offset.x) < PilotDriver::kInPath &&
            closing > PilotDriver::kLeastClosing && gap < closing * PilotDriver::kDecisionSeconds) {
            last->second.decided = true;
            ++tally.decisions;
        }
        last->second.ahead = offset.z;
    }
}

}  // namespace

void PilotDriver::Attach() {
    tally = {};
    seen.clear();
    goalLane = -1;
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
        Hold("down", false);
        Hold("left shift", false);
        Hold(kFlashKey, false);
        return;
    }
    const ZD_PlayerHandler& player = *race->player;
    if (race->gameStarted) CountPasses(player);
    const float x = player.Object().Position().x;
    // The lane to be in: this one while it is clear, else the clearer neighbour on the road. Once on its way over it
    // keeps to the new lane, unless that closes up and the lane it came from is clearer. With a car near ahead in its
    // own path, wherever it is between the lanes, it brakes.
    const int nearest = std::clamp(static_cast<int>(std::lround(x / kLaneWidth + kLanes / 2.0f - 0.5f)), 0, kLanes - 1);
    if (goalLane < 0) goalLane = nearest;
    const int lane = goalLane;
    const float here = TimeAhead(player, LaneX(lane));
    const bool settled = std::abs(x - LaneX(lane)) < kSettled;
    // Beyond the outer lanes lies the rail: never a way out, never a car to pass.
    const float left = lane > 0 ? TimeAhead(player, LaneX(lane - 1)) : -kClearSeconds;
    const float right = lane < kLanes - 1 ? TimeAhead(player, LaneX(lane + 1)) : -kClearSeconds;
    // A lane with room to pass through is worth the lane beyond it, where the car goes on to next.
    const auto through = [&](float next, int beyond) {
        if (beyond < 0 || beyond >= kLanes || next < kPassThroughSeconds) return next;
        return std::max(next, TimeAhead(player, LaneX(beyond)));
    };
    const float leftWay = through(left, lane - 2), rightWay = through(right, lane + 2);
    float target = LaneX(lane);
    if (settled) {
        // A keen player moves over for any lane that is clearly better, however tight; one with no room at all is no
        // way out, and better to brake where it is.
        if (here < kClearSeconds && std::max(leftWay, rightWay) > std::max(here + kBetterBy, kTightLane)) {
            goalLane = leftWay > rightWay ? lane - 1 : lane + 1;
            target = LaneX(goalLane);
        } else {
            // A player after near misses passes a car in the next lane on the near side of their own.
            const float nearLeft = left < 0 ? kClearSeconds : left, nearRight = right < 0 ? kClearSeconds : right;
            if (here >= kCloseSeconds && std::min(nearLeft, nearRight) < kClosePassSeconds) {
                target += nearLeft < nearRight ? -kClosePass : kClosePass;
            }
        }
    } else if (here < kBrakeSeconds) {
        const int back = x < LaneX(lane) ? lane - 1 : lane + 1;
        if ((back == lane - 1 ? left : right) > here) goalLane = back;
        target = LaneX(goalLane);
    }
    const float room = RoomAhead(player);
    const float sideways = player.rigid ? player.rigid->Velocity().x : 0;
    const float wanted = std::clamp((target - x) * kSidewaysPerMetre, -kMaxSideways, kMaxSideways);
    if (race->gameStarted && room < kCoastRoom) tally.held += Time::Delta();
    Hold("up", room >= kCoastRoom);
    Hold("left shift", room >= kCoastRoom && here >= kNitrousSeconds && settled);
    Hold("down", room < kBrakeRoom && player.speed > kLeastBrakingSpeed);
    // Boxed in, it flashes the car ahead, which moves over where it has room.
    Hold(kFlashKey, settled && goalLane == lane && here < kFlashSeconds);
    Hold("left", sideways > wanted + kSidewaysSlack);
    Hold("right", sideways < wanted - kSidewaysSlack);
}

Json PilotDriver::Describe(const ZD_PlayerHandler& player) {
    const Vec3 position = player.Object().Position();
    return Json::Object{
        {"speed", double{player.speed}},
        {"distance", double{player.distance}},
        {"score", double{player.score}},
        {"nearMisses", std::int64_t{player.nearMisses}},
        {"highSpeed", double{player.highSpeedTotal}},
        {"crashed", player.crashed},
        {"x", double{position.x}},
        {"z", double{position.z}},
        {"traffic", static_cast<std::int64_t>(ActiveTraffic().size())},
        {"passed", std::int64_t{tally.passed}},
        {"decisions", std::int64_t{tally.decisions}},
        {"driven", double{tally.seconds}},
        {"held", double{tally.held}},
    };
}

}  // namespace dravelin
