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

    void CreateTraffic();
    void AnimateTraffic();
    void ReAlignTraffic(ZD_TrafficCar& car);
    void PlaceFirstWave();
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
};

}  // namespace dravelin
