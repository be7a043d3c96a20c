/*
 * Builds a small race for the tests: fixed settings, a box that drives at a given speed, and a
 * scene with a spawn point and the race controller. SetUpRace only registers these and stores the
 * chosen car and mode; LoadRace then builds the scene, and RunCountdown brings it to the start of
 * the run. Race, Player and Car look up the current objects at each call, so they need a loaded
 * race with a spawned car, and a reference kept from them belongs to that one scene.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/car_link.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin::test {

inline constexpr int kTrafficLayer = 9;
inline constexpr std::string_view kStandInCar = "Stand-in";
inline constexpr std::string_view kRaceScene = "Test Highway";

// A box that holds the speed it is told along its heading, the way the forced throttle and the player would.
class StandInCar : public CarLink {
public:
    float cruiseKmh = 100;
    bool canControl = false;
    bool engineRunning = false;
    bool highBeam = false;
    bool lowBeam = false;

    // The body's speed is in metres per second, the race's in km/h.
    float Speed() const override { return Object().Get<Rigidbody>()->Velocity().Length() * kKmhPerMps; }
    bool CanControl() const override { return canControl; }
    void SetCanControl(bool can) override { canControl = can; }
    bool EngineRunning() const override { return engineRunning; }
    void SetEngineRunning(bool running) override { engineRunning = running; }
    bool HighBeam() const override { return highBeam; }
    void SetLowBeam(bool on) override { lowBeam = on; }
    void SetHighBeam(bool on) override { highBeam = on; }
    Vec3 CenterOfMass() const override { return Object().Get<Rigidbody>()->WorldCenterOfMass(); }
    float MaxSteerAngle() const override { return 38; }

private:
    void OnPhysicsStep() override {
        Rigidbody& body = *Object().Get<Rigidbody>();
        // A kinematic body, as after a crash, and a stopped engine both leave the car alone.
        if (body.IsKinematic() || !engineRunning) return;
        // The whole velocity is set anew at each step, so a push or a contact does not slow the
        // car for long and sideways speed is dropped. 100 km/h becomes 27.8 m/s.
        body.SetVelocity(Object().Forward() * (cruiseKmh / kKmhPerMps));
    }
};

inline ZD_RoadwispProperties TestSettings() {
    ZD_RoadwispProperties settings;
    // Round numbers that the tests calculate with: score from 50 km/h, overspeed from 120, and 100
    // of money for a kilometre.
    settings._minimumSpeedForGainScore = 50;
    settings._minimumSpeedForHighSpeed = 120;
    settings._minimumCollisionForGameOver = 5;
    settings._totalDistanceMoneyMP = 100;
    settings._totalNearMissMoneyMP = 50;
    settings._totalOverspeedMoneyMP = 10;
    settings._totalOppositeDirectionMP = 20;
    settings.trafficCarsLayer = MaskOf(kTrafficLayer);
    settings.hornClip = AudioClip::FromSamples("Horn", std::vector<float>(4800, 0.1f));
    return settings;
}

// The settings, a stand-in car as the current car, and a highway scene with the race controller at the origin.
// `tune` changes the settings before they are offered.
inline void SetUpRace(ZD_GamePlayHandler::Mode mode, void (*tune)(ZD_RoadwispProperties&) = nullptr) {
    // Static, because the factory below captures nothing and may run later. It is initialised
    // once, so what `tune` changes stays for later calls in the same process.
    static ZD_RoadwispProperties settings = TestSettings();
    if (tune) tune(settings);
    Resources::Register<const ZD_RoadwispProperties>(std::string(ZD_RoadwispProperties::kResourceName), [] {
        return std::make_shared<const ZD_RoadwispProperties>(settings);
    });
    Template::Register(std::string(kStandInCar), [](SceneObject& root) {
        root.Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
        Rigidbody& body = root.Add<Rigidbody>();
        body.SetMass(1200);
        body.SetUseGravity(false);
        body.SetInterpolation(Rigidbody::Interpolation::Interpolate);
        // There is no road in this scene. With gravity off and the height and rotation frozen, the
        // box slides along at the height where it was spawned.
        body.SetConstraints(BodyConstraints::FreezeRotation | BodyConstraints::FreezePositionY);
        root.Add<StandInCar>();
        root.Add<ZD_PlayerHandler>();
    });
    Database::Instance().SetCurrentCar(std::string(kStandInCar));
    // The controller takes its mode from this preference when it comes to life, so it has to be
    // stored before the scene is loaded.
    PlainPrefs().SetInt("SelectedModeIndex", static_cast<int>(mode));
    Scenes::Register({std::string(kRaceScene), 2, [] {
                          SceneObject& spawn = SceneObject::Create("Spawn");
                          spawn.SetPosition({0, 0.7f, 0});
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = spawn;
                      }});
}

inline void LoadRace() {
    Scenes::Load(kRaceScene);
    // Gives the scene time to come up and the controller time to spawn the car.
    RunFrames(2);
}

inline ZD_GamePlayHandler& Race() {
    return *ZD_GamePlayHandler::Instance();
}

inline ZD_PlayerHandler& Player() {
    return *Race().player;
}

inline StandInCar& Car() {
    return *Player().Object().Get<StandInCar>();
}

// Runs until the countdown has handed over control.
inline void RunCountdown() {
    // The limit is a second more than the countdown needs.
    RunUntil([] { return Race().gameStarted; }, ZD_GamePlayHandler::kCountdownSeconds + 1);
}

// A traffic car standing on the road, its middle at (x, z).
inline SceneObject& TrafficBox(std::string name, float x, float z, Vec3 size = {1.8f, 1.4f, 4.2f}) {
    SceneObject& box = SceneObject::Create(std::move(name));
    box.SetLayer(kTrafficLayer);
    // A box 1.4 m high stands on y = 0 this way. Other sizes keep the same middle: one 3 m high
    // reaches from -0.8 to 2.2.
    box.SetPosition({x, 0.7f, z});
    box.Add<BoxCollider>().SetSize(size);
    return box;
}

}  // namespace dravelin::test
