/*
 * Assembles a car on a root object from a CarSpec: the rigid body and its box, the controller,
 * four wheels with their models, and the lamps. Heights are measured from the root's origin, which
 * lies level with the rims' centres at rest; x points right and z forward. The wheels follow the
 * seat table, then the stock values are copied into the controller. Each call adds new children
 * and another controller, so a root is built once.
 */
#include "vehicle/car_builder.h"

#include <array>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_light.h"

namespace dravelin {
namespace {

constexpr float kBodyClearance = 0.12f;       // m above the wheels' mounts, so their rays start below the body
constexpr float kCenterOfMassHeight = 0.15f;  // m above the rims' centres
constexpr float kAngularDrag = 0.1f;
constexpr float kLampInset = 0.1f;

// side is -1 for left and 1 for right, end is 1 for front and -1 for rear. They scale half the
// track and half the wheelbase: with 1.50 and 2.58 m, the front left wheel sits at x -0.75 and z
// 1.29.
struct WheelSeat {
    WheelPlace place;
    const char* name;
    float side;
    float end;
};

constexpr std::array kSeats = {
    WheelSeat{WheelPlace::FrontLeft, "FL", -1, 1},
    WheelSeat{WheelPlace::FrontRight, "FR", 1, 1},
    WheelSeat{WheelPlace::RearLeft, "RL", -1, -1},
    WheelSeat{WheelPlace::RearRight, "RR", 1, -1},
};

void AddLamp(SceneObject& lights, const char* name, CarLight::Type type, Vec3 at, Color color) {
    CarLight& lamp = lights.AddChild(name, at).Add<CarLight>();
    lamp.type = type;
    lamp.color = color;
}

void AddLamps(SceneObject& root, const CarSpec& spec) {
    SceneObject& lights = root.AddChild("Lights");
    // A car 1.78 m wide and 4.2 m long gets headlights at x 0.64 either side and z 2.0; its
    // indicators sit 0.1 m further out.
    const float x = spec.widthMetres / 2 - 0.25f;
    const float y = 0.45f;
    const float front = spec.lengthMetres / 2 - kLampInset;
    const float back = -front;
    const Color white{1, 1, 1, 1};
    const Color red{1, 0.05f, 0.05f, 1};
    const Color amber{1, 0.6f, 0.05f, 1};
    AddLamp(lights, "Headlight L", CarLight::Type::Headlight, {-x, y, front}, white);
    AddLamp(lights, "Headlight R", CarLight::Type::Headlight, {x, y, front}, white);
    AddLamp(lights, "Brakelight L", CarLight::Type::Brakelight, {-x, y, back}, red);
    AddLamp(lights, "Brakelight R", CarLight::Type::Brakelight, {x, y, back}, red);
    AddLamp(lights, "Reverselight", CarLight::Type::Reverselight, {0, y, back}, white);
    AddLamp(lights, "Indicator FL", CarLight::Type::IndicatorLeft, {-x - 0.1f, y, front}, amber);
    AddLamp(lights, "Indicator RL", CarLight::Type::IndicatorLeft, {-x - 0.1f, y, back}, amber);
    AddLamp(lights, "Indicator FR", CarLight::Type::IndicatorRight, {x + 0.1f, y, front}, amber);
    AddLamp(lights, "Indicator RR", CarLight::Type::IndicatorRight, {x + 0.1f, y, back}, amber);
}

}  // namespace

CarController& BuildCar(SceneObject& root, const CarSpec& spec) {
    Rigidbody& body = root.GetOrAdd<Rigidbody>();
    body.SetMass(spec.massKilograms);
    body.SetAngularDrag(kAngularDrag);
    body.SetInterpolation(Rigidbody::Interpolation::Interpolate);

    const float mount = CarWheel::kDefaultSuspensionDistance * CarWheel::kDefaultTargetPosition;
    const float bottom = mount + kBodyClearance;
    // Mount and clearance cancel out at the top of the box, which ends at the car's height less
    // one wheel radius above the origin: 1.45 - 0.31 = 1.14 m, so 1.45 m above the ground at rest.
    const float height = spec.heightMetres - spec.wheelRadiusMetres - kBodyClearance - mount;
    BoxCollider& box = root.AddChild("Body").Add<BoxCollider>();
    box.SetSize({spec.widthMetres, height, spec.lengthMetres});
    box.SetCenter({0, bottom + height / 2, 0});

    CarController& car = root.Add<CarController>();
    car.centerOfMass = &root.AddChild("COM", {0, kCenterOfMassHeight, 0});
    car.bodyBox = &box;

    SceneObject& colliders = root.AddChild("Wheel Colliders");
    SceneObject& models = root.AddChild("Wheels");
    for (const WheelSeat& seat : kSeats) {
        const Vec3 at{seat.side * spec.trackMetres / 2, mount, seat.end * spec.wheelbaseMetres / 2};
        CarWheel& wheel = colliders.AddChild(seat.name, at).Add<CarWheel>();
        wheel.place = seat.place;
        wheel.radius = spec.wheelRadiusMetres;
        wheel.steered = seat.end > 0;
        // With two driven wheels both comparisons must agree: front drive gives true == true at
        // the front, rear drive false == false at the rear.
        wheel.driven = spec.drive == DriveWheels::All || (spec.drive == DriveWheels::Front) == (seat.end > 0);
        SceneObject& holder = models.AddChild(seat.name, at);
        wheel.modelHolder = &holder;
        wheel.model = &holder.AddChild("Model");
        car.wheels.push_back(&wheel);
    }
    AddLamps(root, spec);

    car.maxEngineTorque = spec.stock.engineTorque;
    car.brakeTorque = spec.stock.brakeTorque;
    car.steerHelperLinearVelStrength = spec.stock.handling;
    car.steerHelperAngularVelStrength = spec.stock.handling;
    car.maxSpeed = spec.stock.topSpeed;
    // The drag is sized for the fully upgraded top speed while maxSpeed starts at the stock one,
    // for example 205 against 170 km/h.
    car.dragReachSpeed = spec.limits.topSpeed;
    car.steerAngle = spec.steerAngleDegrees;
    car.driveWheels = spec.drive;
    car.useNOS = false;
    return car;
}

}  // namespace dravelin
