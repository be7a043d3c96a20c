/*
 * Runs the fuel service as a player would meet it: first launch, spending, refilling, saving,
 * relaunch and import. The fixture starts a FuelManager and can write an earlier record for it to
 * find. The working fuel and timers live in the service, while Database holds what the last save
 * stored, so the tests check which of the two has changed.
 */
#include <gtest/gtest.h>

#include "engine/host/application.h"
#include "fuel_fixture.h"

namespace dravelin::test {
namespace {

const std::string kSkala = "Skala";

TEST(FuelManager, AFirstLaunchHasTheStarterCarFull) {
    FuelManager& service = StartFuelService();
    ASSERT_NE(service.Entry(kSkala), nullptr);
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 10);
    EXPECT_TRUE(service.FuelIsFull(kSkala));
}

TEST(FuelManager, SpentUnitsComeBackOneAPeriodOnTheRunningTimer) {
    FuelManager& service = StartFuelService();
    // The first spend from a full tank starts the 300 s timer.
    service.ReduceTheFuel(kSkala);
    RunSeconds(100);
    // A second spend keeps the running timer: the next unit still arrives 300 s after the first spend.
    service.ReduceTheFuel(kSkala);
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 8);
    EXPECT_NEAR(TimerOf(service, kSkala)->remainingTime, 200, 0.1);

    // This passes 300 s since the first spend by one second, and the unit arrives. The timer
    // starts again by itself, so another 300 s brings the tenth.
    RunSeconds(201);
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 9);
    RunSeconds(300);
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 10);
    // Full: the timer stops instead of starting another period.
    RunSeconds(400);
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 10);
    EXPECT_FALSE(TimerOf(service, kSkala)->isActiveTimer);
}

TEST(FuelManager, SpendingAnEmptyTankKeepsItAtZero) {
    FuelManager& service = StartFuelService();
    // Twelve spends on ten units: the last two find the tank empty and must not take it below
    // zero.
    for (int spend = 0; spend < 12; ++spend) service.ReduceTheFuel(kSkala);
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 0);
}

TEST(FuelManager, ARelaunchCreditsTheTimeSinceTheLastSaveAndResumesTheTimer) {
    // Must come before the service starts, because the catch-up is done from the record at
    // startup. In 1010 s, units are due at 100, 400, 700 and 1000 s, which makes 8, and 10 s of
    // the next period have gone.
    StoreFuel(kSkala, {4, 100}, 1010);
    FuelManager& service = StartFuelService();
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 8);
    ASSERT_TRUE(TimerOf(service, kSkala));
    EXPECT_TRUE(TimerOf(service, kSkala)->isActiveTimer);
    EXPECT_NEAR(TimerOf(service, kSkala)->remainingTime, 290, 0.1);
    RunSeconds(291);
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 9);
}

TEST(FuelManager, SaveStoresTheTimerAndTheExitDateForTheNextLaunch) {
    FuelManager& service = StartFuelService();
    service.ReduceTheFuel(kSkala);
    RunSeconds(60);
    const int version = Database::Instance().LocalKayitVersiyon();
    service.Save();
    const CarFuelDBInfo stored = Database::Instance().CarFuelDBInfos().at(kSkala);
    EXPECT_EQ(stored.currentFuel, 9);
    // 300 s less the 60 s that have run. The next launch counts on from this wait and from the
    // exit date stored with it.
    EXPECT_NEAR(stored.remainingFuel, 240, 0.1);
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(Database::Instance().ExitDate()), 0, 1);
    EXPECT_EQ(Database::Instance().LocalKayitVersiyon(), version + 1);
}

TEST(FuelManager, AnImportedRecordReplacesTheWorkingMap) {
    FuelManager& service = StartFuelService();
    // Leaves the service with 9 units and a running timer, so the import has both to replace. The
    // stored date is now, so no time is credited on top.
    service.ReduceTheFuel(kSkala);
    StoreFuel(kSkala, {2, 300}, 0);
    service.ServerControl();
    EXPECT_EQ(service.Entry(kSkala)->currentFuel, 2);
    EXPECT_NEAR(TimerOf(service, kSkala)->remainingTime, 300, 0.1);
}

TEST(FuelManager, ALaterServiceRemovesItselfAndTheFirstStays) {
    FuelManager& first = StartFuelService();
    SceneObject& second = SceneObject::Create("Second Fuel Manager");
    second.Add<FuelManager>();
    // The later service removes its whole object, and Instance still gives the first.
    RunFrames(2);
    EXPECT_EQ(FuelManager::Instance().Get(), &first);
    EXPECT_FALSE(SceneObject::Find("Second Fuel Manager"));
}

TEST(FuelManager, PausingTheGameStoresTheFuel) {
    FuelManager& service = StartFuelService();
    service.ReduceTheFuel("Skala");
    // Pausing alone has to store the fuel, with no call to Save. The pause is lifted at the end
    // because it belongs to the whole application.
    Application::SetPaused(true);
    EXPECT_EQ(Database::Instance().CarFuelDBInfos().at("Skala").currentFuel, 9);
    Application::SetPaused(false);
}

}  // namespace
}  // namespace dravelin::test
