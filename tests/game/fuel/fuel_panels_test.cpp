/*
 * Tests what the player meets around the fuel: the refill panel, the guard on the start button,
 * the car model that spends a unit, and the showroom gauge. They talk through
 * FuelManager::CarFuelChangeEvent and the service's entries, so the tests raise events or spend
 * fuel and then read texts, buttons and the record. DriveCoupeWith sets up the car and the
 * service, and is called before the panel is built. FuelHooks connects the same fuel check to the
 * race through RaceHooks::enoughFuel.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "fuel_fixture.h"
#include "game/ads/kq_events.h"
#include "game/fuel/car_fuel.h"
#include "game/fuel/fill_to_fuel_panel.h"
#include "game/fuel/fuel_control_button.h"
#include "game/fuel/fuel_hooks.h"
#include "game/fuel/fuel_monitor.h"
#include "game/race/race_hooks.h"

namespace dravelin::test {
namespace {

const std::string kCoupe = "Coupe";

Text& AddText(SceneObject& parent, const char* name) {
    return parent.AddChild(name).Add<Text>();
}

struct RefillPanel {
    FillToFuelPanel* panel = nullptr;
    Button* goldButton = nullptr;
};

// The panel sits on the root, and only its content is hidden, so it can hear the event that opens
// it. The frame at the end lets it start before a test raises that event.
RefillPanel MakeRefillPanel() {
    SceneObject& root = SceneObject::Create("Refill");
    FillToFuelPanel& panel = root.Add<FillToFuelPanel>();
    SceneObject& content = root.AddChild("Content");
    content.SetActive(false);
    panel.contentObject = content;
    panel.remainingTimeText = AddText(content, "Time");
    panel.priceText = AddText(content, "Price");
    Button& gold = content.AddChild("Gold").Add<Button>();
    panel.filltheFuelWithPriceButton = gold;
    RunFrames(1);
    return {&panel, &gold};
}

// The player owns the coupe and drives it, with `units` of its 5 left.
FuelManager& DriveCoupeWith(int units) {
    Database& record = Database::Instance();
    // The car is owned and chosen before the service starts. It has no fuel entry yet; the first
    // spend begins from a full tank of 5, so reaching 2 takes three spends.
    record.SetCars({"Skala", kCoupe});
    record.SetCurrentCar(kCoupe);
    FuelManager& service = StartFuelService();
    for (int spent = 5; spent > units; --spent) service.ReduceTheFuel(kCoupe);
    return service;
}

TEST(FuelRefill, GoldPaysForTheMissingUnitsAndIsStoredWithTheFuelInOneSave) {
    FuelManager& service = DriveCoupeWith(2);
    Database& record = Database::Instance();
    record.SetGold(20);
    const int version = record.LocalKayitVersiyon();
    RefillPanel refill = MakeRefillPanel();

    // Three units are missing at 4 gold each, hence 12. The wait reads 04:59 because a frame has
    // already run off the 300 s.
    FuelManager::CarFuelChangeEvent.Raise(kCoupe, FuelEventType::NotEnoughFuel);
    ASSERT_TRUE(refill.panel->contentObject->IsActiveSelf());
    EXPECT_EQ(refill.panel->priceText->text, "-12");
    EXPECT_EQ(refill.panel->remainingTimeText->text, "04:59");
    refill.panel->FillToFuelWithGold();

    EXPECT_EQ(service.Entry(kCoupe)->currentFuel, 5);
    EXPECT_FALSE(refill.panel->contentObject->IsActiveSelf());
    EXPECT_EQ(record.Gold(), 8);
    // What a crash right now would leave: the debit and the fuel it bought, together.
    EXPECT_EQ(record.CarFuelDBInfos().at(kCoupe).currentFuel, 5);
    // One step in the version shows that gold and fuel went into the same save. With two saves, an
    // exit between them could keep the debit and lose the fuel.
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 1);
}

TEST(FuelRefill, TooLittleGoldChangesNothing) {
    FuelManager& service = DriveCoupeWith(0);
    // One short of the price: five missing units at 4 gold come to 20. The panel stays open so the
    // player can still choose another way.
    Database::Instance().SetGold(19);
    RefillPanel refill = MakeRefillPanel();
    FuelManager::CarFuelChangeEvent.Raise(kCoupe, FuelEventType::NotEnoughFuel);
    EXPECT_EQ(refill.panel->priceText->text, "-20");
    refill.panel->FillToFuelWithGold();
    EXPECT_EQ(service.Entry(kCoupe)->currentFuel, 0);
    EXPECT_EQ(Database::Instance().Gold(), 19);
    EXPECT_TRUE(refill.panel->contentObject->IsActiveSelf());
}

TEST(FuelRefill, AGrantedVideoFillsTheTankAndARefusedOneDoesNot) {
    FuelManager& service = DriveCoupeWith(1);
    Action reward;
    // Takes the place of the ad service and keeps the reward callback without calling it. Until
    // the test calls it, the video counts as not granted and the tank stays at 1.
    KQEvents::ShowHideEvents.Subscribe([&](AdManager::AdType type, bool, AdManager::Reward granted) {
        if (type == AdManager::AdType::RewardedVideo) reward = std::move(granted);
    });
    RefillPanel refill = MakeRefillPanel();
    FuelManager::CarFuelChangeEvent.Raise(kCoupe, FuelEventType::NotEnoughFuel);
    refill.panel->WatchAdsButton();
    EXPECT_EQ(service.Entry(kCoupe)->currentFuel, 1);
    ASSERT_TRUE(reward);
    reward();
    EXPECT_EQ(service.Entry(kCoupe)->currentFuel, 5);
    // A full tank needs no timer, so filling it must also stop the one that the earlier spends
    // started.
    EXPECT_FALSE(TimerOf(service, kCoupe)->isActiveTimer);
}

TEST(FuelRefill, TheOpenPanelFollowsTheTimerUntilTheTankIsFull) {
    FuelManager& service = DriveCoupeWith(4);
    RefillPanel refill = MakeRefillPanel();
    FuelManager::CarFuelChangeEvent.Raise(kCoupe, FuelEventType::NotEnoughFuel);
    // 300 s less 61.5 s, and less the frame that built the panel, leaves a little over 238 s,
    // shown as 03:58.
    RunSeconds(61.5);
    EXPECT_EQ(refill.panel->remainingTimeText->text, "03:58");
    RunSeconds(300);
    EXPECT_TRUE(service.FuelIsFull(kCoupe));
    EXPECT_EQ(refill.panel->remainingTimeText->text, "00:00");
    EXPECT_EQ(refill.panel->priceText->text, "-0");
    // With nothing missing the price falls to 0, and the button is switched off so that no
    // purchase of nothing can be made.
    EXPECT_FALSE(refill.goldButton->interactable);
}

// A start button behind the fuel guard, counting the starts it lets through.
FuelControlButton& MakeStartGuard(int& starts) {
    // The listener keeps a reference to `starts`, so the caller's counter has to live as long as
    // the button is used. FuelHooks::Install is what makes RaceHooks::enoughFuel ask the fuel
    // service.
    SceneObject& start = SceneObject::Create("Start");
    Button& next = start.Add<Button>();
    next.onClick.AddListener([&starts] { ++starts; });
    FuelControlButton& guard = start.Add<FuelControlButton>();
    guard.nextButton = next;
    FuelHooks::Install();
    return guard;
}

TEST(FuelStartGuard, AnEmptyTankOpensTheRefillPanelInsteadOfStarting) {
    DriveCoupeWith(0);
    RefillPanel refill = MakeRefillPanel();
    int starts = 0;
    FuelControlButton& guard = MakeStartGuard(starts);

    // The guard raises the click on `nextButton` only when there is fuel. Here it opens the refill
    // panel instead, and the race's own check agrees with it.
    guard.FuelControl();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(refill.panel->contentObject->IsActiveSelf());
    EXPECT_FALSE(RaceHooks::enoughFuel());

    FuelManager::Instance()->FillTheFullFuel(kCoupe);
    guard.FuelControl();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(RaceHooks::enoughFuel());
}

// A car can be owned without ever having been driven. Entry only looks and returns null, while
// IsEnoughFuel creates the missing entry with a full tank, 5 for the coupe.
TEST(FuelStartGuard, AnOwnedCarWithoutAnEntryStartsFull) {
    Database& record = Database::Instance();
    record.SetCars({"Skala", kCoupe});
    record.SetCurrentCar(kCoupe);
    FuelManager& service = StartFuelService();
    ASSERT_EQ(service.Entry(kCoupe), nullptr);
    EXPECT_TRUE(service.IsEnoughFuel());
    EXPECT_EQ(service.Entry(kCoupe)->currentFuel, 5);
}

// No FuelManager is created here. Both the guard and the hook then answer yes, so a scene without
// the service can still be played.
TEST(FuelStartGuard, WithoutAServiceTheRaceStarts) {
    int starts = 0;
    FuelControlButton& guard = MakeStartGuard(starts);
    guard.FuelControl();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(RaceHooks::enoughFuel());
}

// A car model as a race or the showroom spawns it.
void RegisterScene(const char* name, int index, const char* car) {
    Scenes::Register({name, index, [car] {
                          SceneObject& model = SceneObject::Create(std::string(car) + "(Clone)");
                          model.Add<CarFuel>();
                      }});
}

TEST(CarFuel, EachRaceAndEachRestartSpendsExactlyOneUnit) {
    FuelManager& service = StartFuelService();
    RegisterScene("Fuel Highway", 2, "Skala");
    Scenes::Load("Fuel Highway");
    RunFrames(2);
    EXPECT_EQ(service.Entry("Skala")->currentFuel, 9);

    // Switching the model off and on again within the race spends nothing more.
    Ref<SceneObject> model = SceneObject::Find("Skala(Clone)");
    model->SetActive(false);
    model->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(service.Entry("Skala")->currentFuel, 9);

    // Loading the scene that is already active is how a restart looks: a new model is spawned and
    // it spends its own unit.
    Scenes::Load("Fuel Highway");
    RunFrames(2);
    EXPECT_EQ(service.Entry("Skala")->currentFuel, 8);
}

TEST(CarFuel, OnlineOnlyThePlayersOwnCarSpends) {
    FuelManager& service = StartFuelService();
    PlainPrefs().SetInt("Multiplayer", 1);
    // The hook decides which of the two spawned models belongs to this player. The other one must
    // not even get an entry, hence the null check on the coupe.
    CarFuel::isLocalPlayerCar = [](const SceneObject& car) { return car.Name() == "Skala(Clone)"; };
    Scenes::Register({"Fuel Online", 2, [] {
                          SceneObject::Create("Skala(Clone)").Add<CarFuel>();
                          SceneObject::Create("Coupe(Clone)").Add<CarFuel>();
                      }});
    Scenes::Load("Fuel Online");
    RunFrames(2);
    EXPECT_EQ(service.Entry("Skala")->currentFuel, 9);
    EXPECT_EQ(service.Entry("Coupe"), nullptr);
}

TEST(CarFuel, TheShowroomSpendsNothingAndItsGaugeShowsTheCarShown) {
    FuelManager& service = StartFuelService();
    Scenes::Register({std::string(CarFuel::kMainMenuScene), 1, [] {
                          SceneObject& gauge = SceneObject::Create("Gauge");
                          FuelMonitor& monitor = gauge.Add<FuelMonitor>();
                          monitor.currentFuelText = AddText(gauge, "Units");
                          SceneObject& plus = gauge.AddChild("Plus");
                          monitor.plusObject = plus;
                          // The gauge takes its car from the model on show, not from the record's
                          // current car, so it starts on the coupe's 5/5.
                          SceneObject::Create("Coupe(Clone)").Add<CarFuel>();
                      }});
    Scenes::Load(CarFuel::kMainMenuScene);
    RunFrames(2);
    const Ref<FuelMonitor> monitor = SceneObject::Find("Gauge")->Get<FuelMonitor>();
    EXPECT_EQ(service.Entry("Skala")->currentFuel, 10);
    EXPECT_EQ(monitor->currentFuelText->text, "5/5");
    EXPECT_FALSE(monitor->plusObject->IsActiveSelf());

    // From this event on the gauge follows the other car. The spend that comes after updates the
    // text without a frame, and the plus sign appears because a unit is now missing.
    FuelManager::CarFuelChangeEvent.Raise("Skala", FuelEventType::ChangeCar);
    service.ReduceTheFuel("Skala");
    EXPECT_EQ(monitor->currentFuelText->text, "9/10");
    EXPECT_TRUE(monitor->plusObject->IsActiveSelf());
}

}  // namespace
}  // namespace dravelin::test
