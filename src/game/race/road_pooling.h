#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

// One entry of the pool's list: a road segment template that stands in the scene.
struct RoadObjects {
    Ref<SceneObject> roadObject;
};

// The endless road of a race scene: copies of the scene's road segments lie end to end along z, and a segment that
// fell far enough behind the camera is moved to the front of the chain.
class ZD_RoadPooling : public Component {
public:
    static constexpr std::string_view kAllRoadsName = "All Roads";

    static Ref<ZD_RoadPooling> Instance();

    int roadAmountInPool = 5;
    std::vector<float> roadLength;  // m, one a template
    bool automaticRoadLength = true;
    float manualRoadLength = 60;  // m
    // The renderers on this layer, below a segment's root, give its length.
    LayerMask asphaltLayer = 0;
    std::vector<RoadObjects> roadObjects;
    std::vector<Ref<SceneObject>> roads;
    Ref<SceneObject> allRoads;
    int index = 0;
    Ref<SceneObject> mainCameraTransform;

    // Metres along z that the renderers of a copy of the template cover.
    float GetRoadLength(const SceneObject& roadTemplate) const;
    void CreateRoads();
    void AnimateRoads();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void NextIndex();
};

struct ZD_SetLightmapsManually {
    // Each renderer of the target, in the order of the tree, takes the baked lighting of the reference's renderer in
    // the same place. The target is a copy of the reference.
    static void AlignLightmaps(const SceneObject& reference, SceneObject& target);
};

}  // namespace dravelin
