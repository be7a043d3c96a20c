#pragma once

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/template.h"

namespace dravelin {

class ZD_TrafficCar;

// One entry of the pool's list: a traffic car template and how many copies of it drive.
struct TrafficCars {
    TemplatePtr trafficCar;
    int frequence = 1;
};

// The race scene's fixed pool of traffic cars. Every car stays within a window around the camera: one that falls
// too far behind or runs too far ahead is put back at a random lane ahead of the camera.
class ZD_TrafficPooling : public Component {
public:
    static constexpr std::string_view kContainerName = "Traffic Container";
    static constexpr std::string_view kNetworkedPath = "Plexo Traffic Vehicles/";

    static Ref<ZD_TrafficPooling> Instance();

    // Ordered from the leftmost to the rightmost; only each lane's x and y count.
    std::vector<Ref<SceneObject>> lines;
    std::vector<TrafficCars> trafficCars;
    std::vector<Ref<ZD_TrafficCar>> _trafficCars;
    Ref<SceneObject> container;
    Ref<SceneObject> mainCameraTransform;

    // The window, in metres from the camera along the road. A car placed anew lands between the two placement
    // distances ahead, both whole metres.
    float behindDistance = 100;
    float aheadDistance = 300;
    int placeNearest = 100;
    int placeFarthest = 299;
    // When above zero, the pool's cars stand along the road from this far ahead of the camera to the farthest
    // placement as soon as they are made, so the road is busy from the start; at zero they wait for the window.
    float firstWaveNearest = 0;  // m
    // When above zero, a car is put only where no other car in its lane is nearer than this along the road, bumper
    // to bumper. A new place that is taken gives way to another lane or distance, and a car that finds none stays
    // off and tries again in the next frames. At zero, a car whose trigger volume reaches another's stays off at its
    // new place until the window sends it on again.
    float placementGap = 0;  // m
    // With a placement gap, a car is also put no nearer than this, bumper to bumper, to a car in a lane next to its
    // own, so that the road does not fill with cars side by side that wall off every lane at once.
    float besideGap = 0;  // m
    // With a placement gap, the first wave stands one car in each lane every so many metres, from just behind the
    // camera on; the player's lane at the start stays clear behind it and up to the first wave's nearest distance.
    float firstWaveSpacing = 40;  // m
    // With a placement gap and a lead, the first wave is laid out around the player's start as it is to stand when
    // the race begins, this long after the scene starts, by which time the player's car has rolled on by the start's
    // travel: each car stands back by what it gains on the player meanwhile, so that the cars drive up from behind
    // during the countdown and the race begins among them. At zero the first wave stands where it is laid out.
    float firstWaveLead = 0;  // s
    float startTravel = 0;    // m
    Ref<SceneObject> startLocation;
    // When above zero, a row of cars ahead of the camera that has a car in every lane of its carriageway within this
    // stretch, or in all lanes but one of a carriageway of three or more, a wall with no way through at speed, breaks
    // up: its front car pulls away for a while when the road ahead of it is free, else its rearmost car drops back.
    float wallSpan = 0;  // m between the places of the row's rearmost and frontmost cars

    // Of the lanes that carry traffic the same way as that one (all of them, but for the two-way mode's halves), how
    // many lie to that traffic's right: 0 for the slow lane at the edge, up to one less than their number.
    int SlowSideRank(int line) const;
    int CarriagewayLanes(int line) const;

    void CreateTraffic();
    void AnimateTraffic();
    void ReAlignTraffic(ZD_TrafficCar& car);
    void PlaceFirstWave();
    // Whether the car could stand at that place, by the placement gap, without any other active car in the way.
    bool IsPlaceFree(const ZD_TrafficCar& car, Vec3 at) const;
    // Whether the box overlaps the trigger volume of another active pooled car.
    bool CheckIfClipping(const BoxCollider& box) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    bool MovesTraffic() const;
    // Puts the car on that lane this far ahead of the camera.
    void PlaceAhead(ZD_TrafficCar& car, float ahead, int lane);
    // A place for the car within the placement stretch, tried from the drawn lane and distance on; false when none
    // is free.
    bool FindPlace(const ZD_TrafficCar& car, float& ahead, int& lane) const;
    Vec3 PlaceOf(int lane, float ahead) const;
    void SpreadFirstWave();
    void BreakWalls();
};

}  // namespace dravelin
