#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/car/mod_stream.h"

namespace dravelin {

class CarController;
class ZD_VehicleUpgrade_DecalManager;
class ZD_VehicleUpgrade_GlassManager;
class ZD_VehicleUpgrade_NeonManager;
class ZD_VehicleUpgrade_PaintManager;
class ZD_VehicleUpgrade_SirenManager;
class ZD_VehicleUpgrade_SpoilerManager;
class ZD_VehicleUpgrade_UpgradeManager;
class ZD_VehicleUpgrade_WheelManager;

// How a car looks once dressed: what an online race sends of the local player's car, or received of the opponent's.
struct ModLook {
    static constexpr int kValues = 19;

    std::int32_t spoilerIndex = -1;
    std::int32_t neonIndex = -1;
    std::int32_t sirenIndex = -1;
    Color paint{1, 1, 1, 1};
    Color glass{1, 1, 1, 1};
    std::int32_t wheelIndex = -1;
    float frontIndex = -1;
    float rearIndex = -1;
    float frontcamberIndex = -1;
    float rearcamberIndex = -1;
    std::array<std::int32_t, 4> decalIndex{-1, -1, -1, -1};

    // In the order of the wire; the paint's alpha does not travel.
    void Serialize(ModStream& stream);
};

// On the root of every drivable car model: each time the car is enabled it has the car's managers put the stored
// customisation on the model, in a fixed order. The garage reaches a car's managers through it. In an online race the
// opponent's copy is dressed once from the look that arrived instead.
class ZD_ModApplier : public Component {
public:
    // Received from the other player; "nothing received" is -1 and a white paint and tint of alpha 0.
    static constexpr Color kNothingReceived{1, 1, 1, 0};

    // Set by the online race: true for a copy of the other player's car while in a room.
    static inline std::function<bool(const SceneObject& car)> isRemoteCopy;

    ModLook sent;
    ModLook received{.paint = kNothingReceived, .glass = kNothingReceived};
    bool initialized = false;

    Ref<ZD_VehicleUpgrade_UpgradeManager> UpgradeManager();
    Ref<ZD_VehicleUpgrade_PaintManager> PaintManager();
    Ref<ZD_VehicleUpgrade_GlassManager> GlassManager();
    Ref<ZD_VehicleUpgrade_WheelManager> WheelManager();
    Ref<ZD_VehicleUpgrade_DecalManager> DecalManager();
    Ref<ZD_VehicleUpgrade_SpoilerManager> SpoilerManager();
    Ref<ZD_VehicleUpgrade_NeonManager> NeonManager();
    Ref<ZD_VehicleUpgrade_SirenManager> SirenManager();
    Ref<CarController> Controller();

    // Dresses the car from the record again, as when it is enabled.
    void Dress();
    // Writes the look of this car, or reads the other player's.
    void OnSerializeView(ModStream& stream);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    bool IsRemoteCopy() const;
    void InitializeManagers();
    void ReadLook();
    void DressRemote();

    Ref<ZD_VehicleUpgrade_UpgradeManager> upgradeManager_;
    Ref<ZD_VehicleUpgrade_PaintManager> paintManager_;
    Ref<ZD_VehicleUpgrade_GlassManager> glassManager_;
    Ref<ZD_VehicleUpgrade_WheelManager> wheelManager_;
    Ref<ZD_VehicleUpgrade_DecalManager> decalManager_;
    Ref<ZD_VehicleUpgrade_SpoilerManager> spoilerManager_;
    Ref<ZD_VehicleUpgrade_NeonManager> neonManager_;
    Ref<ZD_VehicleUpgrade_SirenManager> sirenManager_;
    Ref<CarController> carController_;
};

}  // namespace dravelin
