/*
 * Sends the local car's inputs, lamps, wheel torques and motion through the view stream, and
 * drives a remote copy from what arrives. OnCreate sets up the controller for the side this car is
 * on. When sending, Write refreshes the fields from the controller and packs them. When receiving,
 * Read checks an update and stores it in the same fields, ReceivedInputs hands the inputs to the
 * controller, and OnPhysicsStep eases the body towards a predicted position. Both directions share
 * Serialize, so its order of values is the wire format and both clients must agree on it.
 */
#include "game/online_race/plexo_network.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/car/mod_stream.h"
#include "game/race/player_handler.h"

namespace dravelin {
namespace {

constexpr int kHighestGear = 10;

// The inputs that arrived, handed to the controller in each of its input steps.
class ReceivedInputs : public InputSource {
public:
    // Keeps a reference, so the component must outlive the reads; in return each read sees the
    // newest update without anything being set again.
    explicit ReceivedInputs(const KVR_PlexoNetwork& car) : car_(car) {}
    DriverInputs Read(const CarController& /*car*/) override {
        return {.throttle = car_.gasInput,
                .brake = car_.brakeInput,
                .steer = car_.steerInput,
                .handbrake = car_.handbrakeInput,
                .boost = car_.boostInput};
    }

private:
    const KVR_PlexoNetwork& car_;
};

// The values of one update, taken whole or not at all.
struct CarState {
    float gas = 0, brake = 0, steer = 0, handbrake = 0, boost = 0, clutch = 0;
    std::int32_t gear = 0, direction = 1, changingGear = 0, semiAutomatic = 0;
    float fuel = 1;
    std::int32_t engine = 0, lowBeam = 0, highBeam = 0, indicators = 0;
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    // Neither length is sent: the reader sizes both from its own wheels, so the car needs the same
    // number of wheels on both clients.
    std::vector<float> motor, brakes;
};

void Serialize(ModStream& stream, Vec3& v) {
    stream.Serialize(v.x);
    stream.Serialize(v.y);
    stream.Serialize(v.z);
}

void Serialize(ModStream& stream, CarState& s) {
    // The same call writes or reads by the stream's mode, so adding, removing or moving a value
    // here changes both ends.
    for (float* input : {&s.gas, &s.brake, &s.steer, &s.handbrake, &s.boost, &s.clutch}) stream.Serialize(*input);
    stream.Serialize(s.gear);
    stream.Serialize(s.direction);
    stream.Serialize(s.changingGear);
    stream.Serialize(s.semiAutomatic);
    stream.Serialize(s.fuel);
    stream.Serialize(s.engine);
    stream.Serialize(s.lowBeam);
    stream.Serialize(s.highBeam);
    stream.Serialize(s.indicators);
    Serialize(stream, s.position);
    stream.Serialize(s.rotation.x);
    stream.Serialize(s.rotation.y);
    stream.Serialize(s.rotation.z);
    stream.Serialize(s.rotation.w);
    Serialize(stream, s.velocity);
    for (float& torque : s.motor) stream.Serialize(torque);
    for (float& torque : s.brakes) stream.Serialize(torque);
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// With low at -1 a steer of -1.7 becomes -1, and with low at 0 a throttle of -0.2 becomes 0. NaN
// and infinity give 0 rather than a limit.
float Unit(float value, float low) {
    return std::isfinite(value) ? Clamp(value, low, 1) : 0;
}

float Torque(float value) {
    return std::isfinite(value) ? value : 0;
}

}  // namespace

void KVR_PlexoNetwork::OnCreate() {
    carController = Object().Get<CarController>();
    // Inactive wheels are included so that the count does not depend on what is switched on, since
    // torques are matched to wheels by position.
    wheelColliders = Object().GetAllInChildren<CarWheel>(Search::WithInactive);
    rigid = Object().Get<Rigidbody>();
    const bool remote = IsRemote();
    if (carController) {
        carController->SetExternallyDriven(remote);
        if (remote) {
            carController->SetCanControl(false);
            received_ = std::make_shared<ReceivedInputs>(*this);
            carController->SetInputSource(received_);
        }
    }
    if (const Ref<ZD_PlayerHandler> handler = Object().Get<ZD_PlayerHandler>()) handler->remote = remote;
    // Seeding the fields and the target pose from the car itself gives a remote copy usable values
    // until the first update arrives.
    GetValues();
    correctPlayerPos = Object().Position();
    correctPlayerRot = Object().Rotation();
}

bool KVR_PlexoNetwork::IsRemote() const {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    return room && room->IsRemoteCopy(Object());
}

void KVR_PlexoNetwork::GetValues() {
    if (!carController) return;
    const CarController& car = *carController;
    gasInput = car.ThrottleInput();
    brakeInput = car.BrakeInput();
    steerInput = car.SteerInput();
    handbrakeInput = car.HandbrakeInput();
    boostInput = car.BoostInput();
    clutchInput = car.ClutchInput();
    gear = car.CurrentGear();
    direction = car.Direction();
    changingGear = car.ChangingGear();
    semiAutomaticGear = car.SemiAutomaticGear();
    fuelInput = car.FuelInput();
    engineRunning = car.EngineRunning();
    lowBeamHeadLightsOn = car.LowBeamHeadLightsOn();
    highBeamHeadLightsOn = car.HighBeamHeadLightsOn();
    indicatorsOn = car.Indicators();
}

void KVR_PlexoNetwork::OnSerializeView(ModStream& stream) {
    if (stream.IsWriting()) {
        Write(stream);
    } else {
        Read(stream);
    }
}

void KVR_PlexoNetwork::Write(ModStream& stream) {
    GetValues();
    CarState state{.gas = gasInput,
                   .brake = brakeInput,
                   .steer = steerInput,
                   .handbrake = handbrakeInput,
                   .boost = boostInput,
                   .clutch = clutchInput,
                   .gear = gear,
                   .direction = direction,
                   .changingGear = changingGear,
                   .semiAutomatic = semiAutomaticGear,
                   .fuel = fuelInput,
                   .engine = engineRunning,
                   .lowBeam = lowBeamHeadLightsOn,
                   .highBeam = highBeamHeadLightsOn,
                   .indicators = static_cast<std::int32_t>(indicatorsOn),
                   .position = Object().Position(),
                   .rotation = Object().Rotation(),
                   .velocity = rigid ? rigid->Velocity() : Vec3{}};
    // A missing wheel still fills its place with 0, so the torques of later wheels do not shift.
    for (const Ref<CarWheel>& wheel : wheelColliders) {
        state.motor.push_back(wheel ? wheel->MotorTorque() : 0);
        state.brakes.push_back(wheel ? wheel->BrakeTorque() : 0);
    }
    Serialize(stream, state);
}

void KVR_PlexoNetwork::Read(ModStream& stream) {
    CarState state;
    // Sized before reading, because Serialize reads exactly as many torques as the vectors hold.
    state.motor.assign(wheelColliders.size(), 0);
    state.brakes.assign(wheelColliders.size(), 0);
    Serialize(stream, state);
    // What the other client sends is taken whole and only when it can be a car on this road.
    const bool sane =
        !stream.Failed() && Finite(state.position) && Finite(state.velocity) && std::isfinite(state.rotation.x) &&
        std::isfinite(state.rotation.y) && std::isfinite(state.rotation.z) && std::isfinite(state.rotation.w) &&
        state.position.Length() < kFarthest && state.velocity.Length() < kFastest &&
        Vec3{state.rotation.x, state.rotation.y, state.rotation.z}.Length() + std::abs(state.rotation.w) > 0;
    // The checks also turn away an all-zero rotation, which could not be normalized below. A
    // refused update leaves the fields, wheels and update time as they were, so the copy goes on
    // from the last accepted one.
    if (!sane) return;
    gasInput = Unit(state.gas, 0);
    brakeInput = Unit(state.brake, 0);
    steerInput = Unit(state.steer, -1);
    handbrakeInput = Unit(state.handbrake, 0);
    boostInput = Unit(state.boost, 0);
    clutchInput = Unit(state.clutch, 0);
    gear = std::clamp<int>(state.gear, -1, kHighestGear);
    // Every value maps to a direction: -5 gives -1, and 0 gives 1.
    direction = state.direction < 0 ? -1 : 1;
    changingGear = state.changingGear != 0;
    semiAutomaticGear = state.semiAutomatic != 0;
    fuelInput = Unit(state.fuel, 0);
    engineRunning = state.engine != 0;
    lowBeamHeadLightsOn = state.lowBeam != 0;
    highBeamHeadLightsOn = state.highBeam != 0;
    // Clamped before the cast, so a received 7 becomes 3 and not a value outside the range.
    indicatorsOn = static_cast<IndicatorState>(std::clamp<int>(state.indicators, 0, 3));
    correctPlayerPos = state.position;
    correctPlayerRot = state.rotation.Normalized();
    currentVelocity = state.velocity;
    for (std::size_t i = 0; i < wheelColliders.size(); ++i) {
        if (wheelColliders[i]) wheelColliders[i]->SetReceivedTorques(Torque(state.motor[i]), Torque(state.brakes[i]));
    }
    // This is the local arrival time, so prediction needs no clock shared between the clients.
    updateTime = static_cast<float>(Time::Now());
}

void KVR_PlexoNetwork::OnPhysicsStep() {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    // While the connection is not ready the copy is not moved, so prediction does not carry it
    // further.
    if (!room || !room->IsConnectedAndReady() || !carController || !IsRemote()) return;
    const float step = Time::Delta();
    const Vec3 at = rigid ? rigid->Position() : Object().Position();
    if (Distance(at, correctPlayerPos) < kSnapDistance) {
        // The target runs ahead of the last received position by velocity times age: at 20 units a
        // second and an age of 0.1 seconds it lies 2 units further on.
        const Vec3 predicted = correctPlayerPos + currentVelocity * (static_cast<float>(Time::Now()) - updateTime);
        // The factor is limited to 1, so a long step reaches the target instead of passing it.
        const Vec3 position = Lerp(at, predicted, Clamp01(step * kFollowRate));
        const Quat rotation = Slerp(Object().Rotation(), correctPlayerRot, step * kFollowRate);
        Object().SetPose(position, rotation);
    } else {
        // At kSnapDistance or more the copy jumps to the received pose, without easing or
        // prediction.
        Object().SetPose(correctPlayerPos, correctPlayerRot);
    }
    ApplyToController();
}

// Needs a carController, which OnPhysicsStep has checked. It passes on the state that DriverInputs
// does not carry, and repeats it each step so that the controller keeps to what was received.
void KVR_PlexoNetwork::ApplyToController() {
    CarController& car = *carController;
    car.SetGearState(direction, semiAutomaticGear);
    car.SetFuelInput(fuelInput);
    car.SetEngineRunning(engineRunning);
    car.SetLowBeam(lowBeamHeadLightsOn);
    car.SetHighBeam(highBeamHeadLightsOn);
    car.SetIndicators(indicatorsOn);
}

}  // namespace dravelin
