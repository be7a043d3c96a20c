/*
 * Checks how a car gets dressed when it is enabled: first the order in which the applier starts
 * its managers, then a network copy that takes its look from a stream instead of from the local
 * record. Recording managers write their names to one shared list, and Wire holds the values one
 * applier writes until another reads them. The copy tests replace the static isRemoteCopy hook
 * before the copy is activated, because that is what makes a car count as a copy.
 */
#include <deque>

#include "game/garage/car_fixture.h"
#include "game/garage/decal_manager.h"
#include "game/garage/glass_manager.h"
#include "game/garage/mod_applier.h"
#include "game/garage/neon_manager.h"
#include "game/garage/paint_manager.h"
#include "game/garage/siren_manager.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/upgrade_manager.h"
#include "game/garage/wheel_manager.h"

namespace dravelin::test {
namespace {

// Shared by all Recording managers and filled in call order; nothing empties it by itself, so a
// test clears it before each showing.
std::vector<std::string> initialized;

template <class Manager>
class Recording : public Manager {
public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    // The name is noted before the real Initialize runs, so the list gives the order in which the
    // calls begin, and the manager still does its normal work.
    void Initialize() override {
        initialized.push_back(name_);
        Manager::Initialize();
    }

private:
    std::string name_;
};

TEST(ModApplier, InitializesTheManagersInItsOrderEachTimeTheCarIsEnabled) {
    SceneObject& car = SceneObject::Create("Car");
    // Kept inactive while the children are added, so all eight managers are in place when the
    // applier is first enabled.
    car.SetActive(false);
    car.Add<ZD_ModApplier>();
    // Children in another order than the applier's, so that the order is the applier's own.
    car.AddChild("Decals").Add<Recording<ZD_VehicleUpgrade_DecalManager>>("decal");
    car.AddChild("Upgrades").Add<Recording<ZD_VehicleUpgrade_UpgradeManager>>("upgrade");
    car.AddChild("Glass").Add<Recording<ZD_VehicleUpgrade_GlassManager>>("glass");
    car.AddChild("Paint").Add<Recording<ZD_VehicleUpgrade_PaintManager>>("paint");
    car.AddChild("Rims").Add<Recording<ZD_VehicleUpgrade_WheelManager>>("wheel");
    car.AddChild("Neons").Add<Recording<ZD_VehicleUpgrade_NeonManager>>("neon");
    car.AddChild("Sirens").Add<Recording<ZD_VehicleUpgrade_SirenManager>>("siren");
    car.AddChild("Spoilers").Add<Recording<ZD_VehicleUpgrade_SpoilerManager>>("spoiler");
    // The paint and the tint also dress themselves as they are enabled, after the applier has.
    const std::vector<std::string> order = {"spoiler", "siren", "neon", "wheel", "paint", "glass", "upgrade", "decal"};
    // The second showing proves that the order is run again on each enabling and not just once per
    // car.
    for (int shown = 0; shown < 2; ++shown) {
        initialized.clear();
        car.SetActive(true);
        // Stops the test if the list is too short for the begin() + 8 range below. More than eight
        // entries are fine, and only the first eight are compared.
        ASSERT_GE(initialized.size(), order.size());
        EXPECT_EQ(std::vector<std::string>(initialized.begin(), initialized.begin() + 8), order);
        RunFrames(1);
        car.SetActive(false);
    }
}

// Carries the values from one car's applier to another's, as the network would.
class Wire : public ModStream {
public:
    bool writing = true;
    // Integers and floats travel in one queue as floats, so the reader must ask for them in the
    // order they were written. A whole number such as index 3 comes back unchanged.
    std::deque<float> values;
    int count = 0;

    bool IsWriting() const override { return writing; }
    void Serialize(std::int32_t& value) override { Pass(value); }
    void Serialize(float& value) override { Pass(value); }

private:
    template <class T>
    void Pass(T& value) {
        // Counts reads as well as writes, so the total is compared with ModLook::kValues before
        // the wire is turned round.
        ++count;
        if (writing) {
            values.push_back(static_cast<float>(value));
        } else {
            // Needs a value waiting: a reader may not ask for more than was written.
            value = static_cast<T>(values.front());
            values.pop_front();
        }
    }
};

TEST(ModApplier, TheOpponentsCopyIsDressedOnceFromTheLookThatArrived) {
    CarProperty stored;
    stored.currentCarSpoiler = 3;
    stored.currentCarNeon = 2;
    stored.currentCarJant = 4;
    stored.carFrontSuspension = 0.1f;  // Below the safe travel.
    stored.carRearSuspension = 0.25f;
    stored.carFrontCamber = 3;
    stored.carRearCamber = 1.5f;
    stored.carBodyColor = std::vector<float>{0.9f, 0.1f, 0.1f, 1};
    stored.currentDecal = {-1, 2, -1, -1};
    StoreRecord(stored);
    SceneObject& local = ShowCar();

    Wire wire;
    local.Get<ZD_ModApplier>()->OnSerializeView(wire);
    EXPECT_EQ(wire.count, ModLook::kValues);

    // The copy comes to life before anything arrived: blank, whatever this machine's record holds.
    ZD_ModApplier::isRemoteCopy = [](const SceneObject& car) { return car.Name() == "Opponent"; };
    RegisterCarTemplates();
    SceneObject& remote = Resources::Load<const Template>(kTestCar)->Build();
    // Named before it is activated, because the hook above tells a copy by its name.
    remote.SetName("Opponent");
    remote.SetActive(true);
    EXPECT_TRUE(ActiveChildren(Part(remote, "Exterior/Spoilers")).empty());
    wire.writing = false;
    remote.Get<ZD_ModApplier>()->OnSerializeView(wire);
    RunFrames(3);

    EXPECT_EQ(ActiveChildren(Part(remote, "Exterior/Spoilers")), std::vector<int>{3});
    EXPECT_EQ(ActiveChildren(Part(remote, "Exterior/Neons")), std::vector<int>{2});
    EXPECT_EQ(FrontLeftWheelShown(remote), "Rim 4(Clone)");
    // The paint's alpha does not travel.
    EXPECT_EQ(MaterialNamed(Part(remote, "Exterior/Body Paint"), "Body Paint").MainColor(),
              (Color{0.9f, 0.1f, 0.1f, 0}));
    const CarController& controller = *remote.Get<CarController>();
    // The stored 0.1 arrives raised to 0.14, while the rear 0.25 is within range and passes
    // unchanged.
    EXPECT_FLOAT_EQ(controller.Wheel(WheelPlace::FrontLeft)->suspensionDistance, 0.14f);
    EXPECT_FLOAT_EQ(controller.Wheel(WheelPlace::RearRight)->suspensionDistance, 0.25f);
    EXPECT_FLOAT_EQ(controller.Wheel(WheelPlace::FrontRight)->camberDegrees, 3);
    EXPECT_FLOAT_EQ(controller.Wheel(WheelPlace::RearLeft)->camberDegrees, 1.5f);
    const auto& decals = *Part(remote, "Exterior/Decals").Get<ZD_VehicleUpgrade_DecalManager>();
    // The decal list is ordered by side: entry 1 was stored as 2, so child 1 must show
    // materials[2].
    EXPECT_EQ(Part(remote, "Exterior/Decals").Child(1).GetInChildren<MeshRenderer>()->SharedMaterial(),
              decals.materials[2]);

    // Later values change nothing.
    remote.Get<ZD_ModApplier>()->received.spoilerIndex = 5;
    RunFrames(3);
    EXPECT_EQ(ActiveChildren(Part(remote, "Exterior/Spoilers")), std::vector<int>{3});
}

TEST(ModApplier, ACopyWithNothingReceivedOrBadIndicesKeepsItsStockLook) {
    ZD_ModApplier::isRemoteCopy = [](const SceneObject&) { return true; };
    RegisterCarTemplates();
    SceneObject& nothing = ShowCar();
    SceneObject& bad = ShowCar();
    ModLook& look = bad.Get<ZD_ModApplier>()->received;
    look.spoilerIndex = 40;
    look.neonIndex = 40;
    look.wheelIndex = 400;
    look.decalIndex = {77, -1, -1, -1};
    // Plain white cannot be told from nothing received.
    look.paint = {1, 1, 1, 0};
    // This car was already dressed when it was shown; clearing the flag makes the applier dress it
    // again, now from the altered look.
    bad.Get<ZD_ModApplier>()->initialized = false;
    RunFrames(2);
    for (SceneObject* car : {&nothing, &bad}) {
        EXPECT_TRUE(ActiveChildren(Part(*car, "Exterior/Spoilers")).empty());
        EXPECT_TRUE(ActiveChildren(Part(*car, "Exterior/Neons")).empty());
        EXPECT_EQ(FrontLeftWheelShown(*car), "Model");
        EXPECT_EQ(MaterialNamed(Part(*car, "Exterior/Body Paint"), "Body Paint").MainColor(), Color::Hex(0x2F8F9D));
        // For the second car this shows that the applier did run and finished, so the stock look
        // is not just a skipped pass.
        EXPECT_TRUE(car->Get<ZD_ModApplier>()->initialized);
    }
}

}  // namespace
}  // namespace dravelin::test
