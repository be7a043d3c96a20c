#pragma once

#include <memory>
#include <string>

#include "content/cars/car_meshes.h"
#include "content/cars/car_shape.h"
#include "content/cars/wheel_mesh.h"
#include "engine/core/ref.h"

namespace dravelin {

class SceneObject;

// Names of the parts of a car model, which the game's components look up or are pointed at.
namespace car_parts {
inline constexpr const char* kExterior = "Exterior";
inline constexpr const char* kShell = "Body Paint";
inline constexpr const char* kWindows = "Windows";
inline constexpr const char* kCabin = "Cabin";
inline constexpr const char* kInterior = "Interior";
inline constexpr const char* kHeadBeams = "Head Beams";
inline constexpr const char* kCockpit = "Cockpit";
inline constexpr const char* kSteeringWheelLow = "Steering Wheel Low";
inline constexpr const char* kSteeringWheelHigh = "Steering Wheel High";
inline constexpr const char* kNeedleRpm = "Needle RPM";
inline constexpr const char* kNeedleKmh = "Needle KMH";
inline constexpr const char* kHoodCamera = "Hood Camera";
inline constexpr const char* kCockpitCamera = "Cockpit Camera";
inline constexpr const char* kLights = "Lights";
inline constexpr const char* kHeadLights = "Head Lights";
inline constexpr const char* kTailLights = "Tail Lights";
inline constexpr const char* kBrakeLights = "Brake Lights";
inline constexpr const char* kReverseLights = "Reverse Lights";
inline constexpr const char* kSignalLeft = "Signal Left";
inline constexpr const char* kSignalRight = "Signal Right";
inline constexpr const char* kPlateFront = "Plate Front";
inline constexpr const char* kPlateRear = "Plate Rear";
inline constexpr const char* kWheels = "Wheels";
inline constexpr const char* kStockWheel = "Model";  // The stock wheel, first child of its holder.
inline constexpr const char* kCalipers = "Calipers";
inline constexpr const char* kShadow = "Shadow";
inline constexpr const char* kBomb = "Bomb";
inline constexpr const char* kBombLight = "Bomb Light";
inline constexpr const char* kCustomisation = "Customisation";
inline constexpr const char* kUpgrades = "Upgrades";
inline constexpr const char* kPaint = "Paint";
inline constexpr const char* kGlass = "Glass";
inline constexpr const char* kRims = "Rims";
inline constexpr const char* kSpoilers = "Spoilers";
inline constexpr const char* kNeons = "Neons";
inline constexpr const char* kSirens = "Sirens";
inline constexpr const char* kDecals = "Decals";
// In the order front left, front right, rear left, rear right: holders of drivable cars' wheels, and traffic wheels.
inline constexpr const char* kWheelNames[4] = {"FL", "FR", "RL", "RR"};
inline constexpr const char* kTrafficWheelNames[4] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
inline constexpr const char* kCaliperNames[4] = {"Caliper FL", "Caliper FR", "Caliper RL", "Caliper RR"};
inline constexpr const char* kDecalNames[4] = {"Decal Front", "Decal Back", "Decal Left", "Decal Right"};
inline constexpr const char* kUpgradeNames[5] = {"Engine", "Handling", "Brake", "NOS", "Speed"};
}  // namespace car_parts

// The outside, the cockpit, wheels, calipers, lamps, cameras and every add-on part of a drivable car, under `root`.
// On a car that the simulation has built already, the wheels go into its wheel holders and everything stands on the
// ground below the wheels' middles, where the simulation's frame has it.
void BuildPlayerCar(SceneObject& root, const CarShape& shape);
// A traffic car's model: "Body", "Wheels" and "Lights" with its lamp groups, near and far meshes.
void BuildTrafficModel(SceneObject& root, const CarShape& shape);
// A rim with its tyre, of the given look, for fitting in place of a car's own wheels.
void BuildRim(SceneObject& root, const RimStyle& style, float radius, float width);

// Triangles drawn for the car as it stands, at a level of detail; for budgets.
int TrianglesOf(const CarShape& shape, DetailLevel level);

}  // namespace dravelin
