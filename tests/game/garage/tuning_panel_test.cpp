/*
 * Tests the suspension and camber panel on a real car in the real showroom. Moving a slider
 * changes the wheels of the shown car at once but leaves the record alone; SaveStatsWithPopup
 * charges for the change and stores it, LoadStats goes back to what is stored, and ResetStats
 * stores the stock values. The tests therefore compare three things after each step: the sliders,
 * the wheels and the record.
 */
#include <gtest/gtest.h>

#include "game/garage/showroom_fixture.h"
#include "game/garage/tuning_panel.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {
namespace {

// What a save is expected to cost: a balance of 11,999 is refused, while 12,000 is accepted and
// leaves 0.
constexpr int kTuningPrice = 12000;

// The base constructor runs first, so the root exists and the showroom has run its frames before
// the panel is added and activated. A record meant to shape the car must be stored before this is
// built.
struct Tuning : RealShowroom {
    Ref<KVR_CustomizerExample> panel;

    Tuning() {
        SceneObject& object = root->AddChild("Tuning");
        object.SetActive(false);
        KVR_CustomizerExample& made = object.Add<KVR_CustomizerExample>();
        const auto slider = [&object](const char* name) -> Slider& { return object.AddChild(name).Add<Slider>(); };
        made.frontSuspensionDistances = &slider("Front");
        made.rearSuspensionDistances = &slider("Rear");
        made.frontCamber = &slider("Front Camber");
        made.rearCamber = &slider("Rear Camber");
        made.updateSuspensionButton = &object.AddChild("Save");
        panel = &made;
        object.SetActive(true);
        RunFrames(1);
    }

    // Both the current car and the wheel asked for must exist, as neither pointer is checked.
    const CarWheel& Wheel(WheelPlace place) const { return *showroom->currentCar->Wheel(place); }
};

CarProperty Stored() {
    return Database::Instance().CarCustomizationInfos().at(kTestCar);
}

TEST(TuningPanel, SlidersTuneTheShownCarAtOnceAndNeverBelowTheSafeTravel) {
    StoreRecord({});
    Tuning tuning;
    KVR_CustomizerExample& panel = *tuning.panel;
    // Filling the sliders from the record on opening does not count as a change, so there is
    // nothing to save yet.
    EXPECT_FALSE(panel.updateSuspensionButton->IsActiveSelf());
    EXPECT_FLOAT_EQ(panel.frontSuspensionDistances->Value(), CarProperty::kStockSuspension);
    const std::string before = Database::Instance().Export().Dump();

    // 0.05 is raised to 0.14 on the slider as well as on the wheel, so the panel shows what the
    // car really has. 0.3 is above the limit and passes unchanged.
    panel.frontSuspensionDistances->SetValue(0.05f);
    panel.rearSuspensionDistances->SetValue(0.3f);
    panel.frontCamber->SetValue(6);
    panel.rearCamber->SetValue(3);
    EXPECT_FLOAT_EQ(panel.frontSuspensionDistances->Value(), 0.14f);
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::FrontRight).suspensionDistance, 0.14f);
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::RearLeft).suspensionDistance, 0.3f);
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::FrontLeft).camberDegrees, 6);
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::RearRight).camberDegrees, 3);
    EXPECT_TRUE(panel.updateSuspensionButton->IsActiveSelf());
    EXPECT_EQ(Database::Instance().Export().Dump(), before);

    // Shown again without a save: the stock car, cambers and all.
    panel.LoadStats();
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::FrontLeft).suspensionDistance, CarProperty::kStockSuspension);
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::FrontLeft).camberDegrees, 0);
    EXPECT_FLOAT_EQ(panel.frontCamber->Value(), 0);
    EXPECT_FALSE(panel.updateSuspensionButton->IsActiveSelf());
}

TEST(TuningPanel, TheSaveCostsItsPriceAndKeepsTheTuningThroughAnotherShowing) {
    StoreRecord({});
    Database& record = Database::Instance();
    Tuning tuning;
    KVR_CustomizerExample& panel = *tuning.panel;
    panel.frontSuspensionDistances->SetValue(0.16f);
    panel.rearCamber->SetValue(4);

    record.SetCash(kTuningPrice - 1);
    // Taken after the cash is set, so a refused save must leave this text exactly as it is. The
    // button stays up, and the tuning can still be saved once there is enough cash.
    const std::string before = record.Export().Dump();
    panel.SaveStatsWithPopup();
    EXPECT_EQ(record.Export().Dump(), before);
    EXPECT_TRUE(panel.updateSuspensionButton->IsActiveSelf());

    record.SetCash(kTuningPrice);
    const int version = record.LocalKayitVersiyon();
    panel.SaveStatsWithPopup();
    EXPECT_EQ(record.Cash().Value(), 0);
    // A single save covers both the debit and the new tuning.
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 1);
    EXPECT_FLOAT_EQ(Stored().carFrontSuspension, 0.16f);
    EXPECT_FLOAT_EQ(Stored().carRearCamber, 4);
    EXPECT_FALSE(panel.updateSuspensionButton->IsActiveSelf());

    // Moved but not saved, so LoadStats has to drop it and return to the stored 0.16.
    panel.frontSuspensionDistances->SetValue(0.3f);
    panel.LoadStats();
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::FrontLeft).suspensionDistance, 0.16f);
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::RearLeft).camberDegrees, 4);

    // Back to stock is free.
    panel.ResetStats();
    EXPECT_EQ(record.Cash().Value(), 0);
    EXPECT_FLOAT_EQ(Stored().carFrontSuspension, CarProperty::kStockSuspension);
    EXPECT_FLOAT_EQ(Stored().carRearCamber, 0);
    EXPECT_FLOAT_EQ(tuning.Wheel(WheelPlace::RearLeft).camberDegrees, 0);
}

}  // namespace
}  // namespace dravelin::test
