#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car_catalogue.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {

// Every car of the catalogue, and a car's name as a test's name may have it.
std::vector<const CarSpec*> AllCars();
std::string TestName(std::string_view carName);

// The race's rules of driving, as the race puts them on the player's car: the steer input picks a heading from the
// road's direction, and below 35 km/h the car drives on by itself.
void RaceInputFilter(const CarController& car, DriverInputs& inputs);

// The performance of a car with every class at that level (0 stock .. 5 full).
CarPerformance AtLevel(const CarSpec& spec, int level);
void Apply(CarController& car, const CarPerformance& values);

// Asked once a physics step; the seconds count those steps from the spawn.
using Script = std::function<DriverInputs(const CarController& car, float seconds)>;

// One car on a flat, endless road that runs along +z, with its centre at x = 0.
class DriveRig {
public:
    DriveRig();
    ~DriveRig();

    CarController& Spawn(const CarSpec& spec, const CarPerformance& values, float kmh = 0, bool raceFilter = true);
    CarController& Car() const { return *car_; }
    // Steps the scene in frames of 1/60 s for that long, the script driving; the world is shifted back now and then,
    // as a race does. Ends early when `until` holds.
    void Drive(float seconds, const Script& script, const std::function<bool()>& until = {});
    // Runs for as long as the car needs to come up to speed with full throttle.
    void RunUpTo(float kmh, float limitSeconds = 120);
    // Distance along the road since the spawn, over all shifts.
    float Travelled() const;
    float Elapsed() const { return elapsed_; }
    // Physics steps driven so far.
    long Steps() const;
    // Called every frame of Drive.
    std::function<void()> watch;

private:
    Ref<SceneObject> ground_;
    Ref<CarController> car_;
    float shifted_ = 0;
    float startZ_ = 0;
    float elapsed_ = 0;
};

// The car's heading from the road's direction, in degrees (positive to the right), and its roll and pitch.
float HeadingDegrees(const CarController& car);
float RollDegrees(const CarController& car);
float PitchDegrees(const CarController& car);

}  // namespace dravelin::test
