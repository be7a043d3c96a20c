#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/garage/part_list.h"

namespace dravelin {

class Material;
class MeshRenderer;
class ZD_VehicleUpgrade_DecalManager;

// One decal slot of a car model: 0 front, 1 back, 2 left, 3 right.
class ZD_VehicleUpgrade_Decal : public Component {
public:
    int dP = 0;
    int lastSelected = -1;

    // The first mesh below it, found once.
    Ref<MeshRenderer> DecalRenderer();
    void Wear(const std::shared_ptr<Material>& material);
    // The preference that remembers what this slot last wore.
    std::string PreferenceKey() const;

private:
    Ref<MeshRenderer> renderer_;
};

// The decals of a car model: each slot wears the decal material that the current car's record holds for it.
class ZD_VehicleUpgrade_DecalManager : public Component {
public:
    // By decal material index.
    std::vector<std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> nullMaterial;
    // The slot being edited.
    int selectedIndex = 0;

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    void DisableAll();
    // Puts decal material `index` on slot `selectedIndex`; -1 clears it. An index without a material changes nothing.
    void SetDecalMaterial(int index);
    // The decal material index that slot `slot` wears now, -1 for the blank or none.
    int Worn(int slot);

    const PartList<ZD_VehicleUpgrade_Decal>& Decals() const { return decal_; }

private:
    bool HasMaterial(int index) const;

    PartList<ZD_VehicleUpgrade_Decal> decal_;
};

}  // namespace dravelin
