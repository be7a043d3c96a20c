#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/core/maths.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_pooling.h"
#include "support/harness.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {
namespace {

ZD_PlayerHandler& Player() {
    return *ZD_GamePlayHandler::Instance()->player;
}

// The real car and the real traffic, on an otherwise empty sunny highway.
void StartRaceWithoutTraffic() {
    static const bool registered = (RegisterContent(), true);
    (void)registered;
    PlainPrefs().SetInt("SelectedModeIndex", 0);
    Scenes::Load("HighwaySunny");
    RunFrames(2);
    ZD_TrafficPooling& pool = *ZD_TrafficPooling::Instance();
    for (const Ref<ZD_TrafficCar>& car : pool._trafficCars)
        if (car) car->Object().SetActive(false);
    pool._trafficCars.clear();
    RunUntil([] { return ZD_GamePlayHandler::Instance()->gameStarted; }, ZD_GamePlayHandler::kCountdownSeconds + 1);
}

// A traffic car of the game's commonest kind, driving at its free-road pace in that place.
ZD_TrafficCar& TrafficAt(Vec3 position) {
    SceneObject& object = Resources::Load<const Template>("Traffic Vehicle Car")->Instantiate(position, Quat{});
    ZD_TrafficCar& car = *object.Get<ZD_TrafficCar>();
    car.currentLine = 2;
    RunSeconds(2);
    return car;
}

// The player's car that much faster than the traffic car, that far behind it and that far to its right.
void Approach(const ZD_TrafficCar& traffic, float closingKmh, float behind, float beside) {
    SceneObject& car = Player().Object();
    const Vec3 at = traffic.Object().Position();
    car.SetPose({at.x + beside, car.Position().y, at.z - behind}, Quat{});
    Player().rigid->SetVelocity(traffic.rigid->Velocity() + Vec3{0, 0, closingKmh / kKmhPerMps});
    Player().rigid->SetAngularVelocity({});
}

TEST(RaceContact, ALightTouchSurvivesAndARealHitEndsTheRun) {
    // The player steers left into the traffic car for so long, then lets go. A swerve from the next lane meets the
    // car's side at about 5 m/s, a drift at a lane change at under 2.
    const struct {
        const char* what;
        float closingKmh, behind, beside, steerSeconds;
        bool ends;
    } cases[] = {
        {"brushing its side at a lane change", 4, 0, 2.1f, 0.25f, false},
        {"nudging its bumper", 5, 6, 0, 0, false},
        {"swerving into its side from the next lane", 15, 3, 3.5f, 0.8f, true},
        {"swerving into its side while passing it", 36, 4, 3.5f, 0.5f, true},
        {"running into its back", 60, 8, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartRaceWithoutTraffic();
        ZD_TrafficCar& traffic = TrafficAt({1.75f, 0, Player().Object().Position().z + 40});
        Approach(traffic, c.closingKmh, c.behind, c.beside);
        Input::FeedKey("left", c.steerSeconds > 0);
        for (int frame = 0; frame < 120 && !Player().crashed; ++frame) {
            if (static_cast<float>(frame) * kFrameSeconds >= c.steerSeconds && Input::GetKey("left")) {
                Input::FeedKey("left", false);
            }
            RunFrames(1);
        }
        Input::FeedKey("left", false);
        EXPECT_EQ(Player().crashed, c.ends);
    }
}

}  // namespace
}  // namespace dravelin::test
