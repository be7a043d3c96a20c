#pragma once

#include <memory>
#include <vector>

namespace dravelin {

class Material;
class SceneObject;

// Gives a drivable car model its modification applier, body controller, customisation component and the per-car
// managers, on the parts that the model names. Upgrade limits come from the car's catalogue entry.
void AddCarCustomisation(SceneObject& root, std::vector<std::shared_ptr<Material>> decalMaterials,
                         std::shared_ptr<Material> blankDecal);

}  // namespace dravelin
