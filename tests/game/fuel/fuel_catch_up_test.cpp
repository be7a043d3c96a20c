/*
 * Checks the arithmetic that credits fuel for time spent away, as a plain function of stored
 * state, tank and elapsed seconds, with no scene or clock.
 */
#include <gtest/gtest.h>

#include "game/fuel/fuel_catch_up.h"

namespace dravelin::test {
namespace {

// In a CarFuelDBInfo the second number is the seconds until the next unit, or -1 when no unit is
// awaited.
struct CatchUpCase {
    const char* what;
    CarFuelDBInfo stored;
    float elapsed;
    CarFuelDBInfo expected;
};

// A tank of 10 that refills a unit every 300 s.
TEST(FuelCatchUp, UnitsComeBackWhileTheGameIsClosed) {
    const CarFuelInfo skala{10, 300, 4};
    // In the third case the first unit takes 100 of the 1010 s. The remaining 910 s hold three
    // periods of 300 and 10 s more, so 4 + 1 + 3 gives 8 units and a wait of 290.
    const CatchUpCase cases[] = {
        {"never saved: the earliest date fills every tank", {0, -1}, 6.3e10f, {10, -1}},
        {"units at 100, 400, 700 and 1000 s; the next has just begun", {4, 100}, 1000, {8, 300}},
        {"ten seconds into the next unit", {4, 100}, 1010, {8, 290}},
        {"shorter than the wait: no unit, a shorter wait", {4, 100}, 60, {4, 40}},
        {"exactly enough for the last unit", {8, 100}, 400, {10, -1}},
        {"a clock set back lengthens the wait", {4, 100}, -50, {4, 150}},
        {"a full tank stays full after the clock went back", {10, -1}, -500, {10, -1}},
    };
    for (const CatchUpCase& test : cases) {
        const CarFuelDBInfo result = CatchUpFuel(test.stored, skala, test.elapsed);
        EXPECT_EQ(result.currentFuel, test.expected.currentFuel) << test.what;
        EXPECT_FLOAT_EQ(result.remainingFuel, test.expected.remainingFuel) << test.what;
    }
}

}  // namespace
}  // namespace dravelin::test
