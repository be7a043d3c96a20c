/*
 * Tests the rules of a run on the player's car: score, overspeed, near misses and their combo,
 * hard hits, the bomb, being put back on the road, and the horn with its siren. A test sets up and
 * loads the race, chooses a cruising speed, lets the countdown pass and then places boxes relative
 * to where the car is by then. The car holds its speed exactly, so the expected numbers follow
 * from speed and time.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/race/race_hooks.h"
#include "race_fixture.h"

namespace dravelin::test {
namespace {

using Mode = ZD_GamePlayHandler::Mode;

// Counts the contacts that begin, so that a test can tell a hit without effect from no hit at all.
struct HitCounter : Component, ContactListener {
    int hits = 0;
    void OnContactEnter(const Contact&) override { ++hits; }
};

void StartRun(Mode mode, float kmh) {
    SetUpRace(mode);
    LoadRace();
    // The car exists only once the race is loaded. Set before the countdown, the speed is already
    // reached when the run begins.
    Car().cruiseKmh = kmh;
    RunCountdown();
}

TEST(PlayerHandler, ScoreAndOverspeedGrowOnlyAboveTheirSpeeds) {
    // The settings score from 50 km/h and count overspeed from 120. Ten seconds at 100 give 50
    // points, 5 a second; at 130 they give 65, and all ten seconds count as overspeed.
    const struct { float kmh, score, overspeed; } cases[] = {{40, 0, 0}, {100, 50, 0}, {130, 65, 10}};
    for (const auto& [kmh, score, overspeed] : cases) {
        StartRun(Mode::OneWay, kmh);
        const float scoreBefore = Player().score;
        RunSeconds(10);
        EXPECT_NEAR(Player().score - scoreBefore, score, 0.2f) << kmh;
        EXPECT_NEAR(Player().highSpeedTotal, overspeed, 0.05f) << kmh;
        // Kilometres: 100 km/h is 27.8 m/s, so ten seconds make 0.278.
        EXPECT_NEAR(Player().distance, kmh / 3.6f * 10 / 1000, 0.001f) << kmh;
        EXPECT_FLOAT_EQ(Player().opposideDirectionTotal, 0) << kmh;
    }
}

TEST(PlayerHandler, NearMissesBuildACombo) {
    EXPECT_FLOAT_EQ(ZD_PlayerHandler::NearMissPoints(1), 100);
    // The second and the thirtieth miss fit 200/3 points for each step of the combo. The first
    // gives 100 instead of 66.7, and the forty-fifth stays at 2000 instead of rising to 3000.
    EXPECT_NEAR(ZD_PlayerHandler::NearMissPoints(2), 133.33f, 0.01f);
    EXPECT_FLOAT_EQ(ZD_PlayerHandler::NearMissPoints(30), 2000);
    EXPECT_FLOAT_EQ(ZD_PlayerHandler::NearMissPoints(45), 2000);

    std::vector<std::pair<int, NearMissSide>> popups;
    ZD_PlayerHandler::OnNearMiss.Subscribe(
        [&](ZD_PlayerHandler&, int points, NearMissSide side) { popups.emplace_back(points, side); });
    StartRun(Mode::OneWay, 100);
    const float z = Player().Object().Position().z;
    // Close on the right, close on the left, and one too far away to count.
    TrafficBox("Right", 2.4f, z + 20);
    // Car and box are both 1.8 m wide, so a box 2.4 m to the side leaves a gap of 0.6 m, while the
    // one at 3.5 m leaves 1.7 m.
    TrafficBox("Left", -2.4f, z + 35);
    TrafficBox("Far", 3.5f, z + 45);
    TrafficBox("Right again", 2.4f, z + 55);
    // At 27.8 m/s this is about 69 m, enough to pass the last box at 55 m.
    RunSeconds(2.5);

    // The points arrive as whole numbers, 133 for 133.33. The 200 of the third shows that the far
    // box neither counted nor broke the combo.
    const std::vector<std::pair<int, NearMissSide>> expected = {
        {100, NearMissSide::Right}, {133, NearMissSide::Left}, {200, NearMissSide::Right}};
    EXPECT_EQ(popups, expected);
    EXPECT_EQ(Player().nearMisses, 3);
    EXPECT_EQ(Player().combo, 3);
    EXPECT_EQ(Player().maxCombo, 3);
    EXPECT_FALSE(Player().crashed);
    // Three seconds without one end the combo, not the count.
    RunSeconds(3);
    EXPECT_EQ(Player().combo, 0);
    EXPECT_EQ(Player().maxCombo, 3);
    // Three misses at 50 each, the rate in the test settings, in the second place of the earnings.
    const RaceEarnings earnings = ZD_PlayerHandler::Earnings(0, Player().nearMisses, 0, 0);
    EXPECT_EQ(earnings[1], 150);
}

TEST(PlayerHandler, NoNearMissBelowTheScoringSpeedNorFromATrigger) {
    int popups = 0;
    ZD_PlayerHandler::OnNearMiss.Subscribe([&](ZD_PlayerHandler&, int, NearMissSide) { ++popups; });
    StartRun(Mode::OneWay, 45);
    const float z = Player().Object().Position().z;
    TrafficBox("Slow pass", 2.4f, z + 10);
    TrafficBox("Sensor", -2.4f, z + 10).Get<BoxCollider>()->SetTrigger(true);
    // 45 km/h is 12.5 m/s, so the car covers 25 m and leaves both boxes behind.
    RunSeconds(2);
    EXPECT_EQ(popups, 0);
    EXPECT_FALSE(Player().currentTrafficCarNameRight);
    EXPECT_FALSE(Player().currentTrafficCarNameLeft);
    EXPECT_EQ(Player().nearMisses, 0);
}

// What a hard hit does depends on what was hit and on the mode.
TEST(PlayerHandler, AHardHitEndsTheRunOnlyOnTrafficAndCostsTheBombHealth) {
    const struct {
        Mode mode;
        int layer;
        bool crashes;
        bool costsHealth;
    } cases[] = {{Mode::OneWay, kTrafficLayer, true, false},
                 {Mode::TwoWay, kDefaultLayer, false, false},
                 {Mode::Bomb, kTrafficLayer, false, true}};
    for (const auto& [mode, layer, crashes, costsHealth] : cases) {
        StartRun(mode, 60);
        Player().combo = 4;
        Player().comboTime = -100;  // holds the combo through the drive
        const float z = Player().Object().Position().z;
        // The wall is wider than the car and cannot be missed. About 9.4 m lie between the bumper
        // and its face, some 0.6 s at 60 km/h.
        TrafficBox("Wall", 0, z + 12, {6, 3, 1}).SetLayer(layer);
        RunSeconds(1.5);
        EXPECT_EQ(Player().crashed, crashes) << static_cast<int>(mode);
        EXPECT_EQ(Player().rigid->IsKinematic(), crashes) << static_cast<int>(mode);
        // The combo is lost in each of the three cases, also where the run goes on.
        EXPECT_EQ(Player().combo, 0) << static_cast<int>(mode);
        if (costsHealth) {
            EXPECT_LT(Player().bombHealth, 80);
        } else {
            EXPECT_FLOAT_EQ(Player().bombHealth, 100);
        }
    }
}

TEST(PlayerHandler, AHitBelowTheMinimumStrengthChangesNothing) {
    // 1.2 t at 60 km/h is at most 20 t m/s.
    SetUpRace(Mode::OneWay, [](ZD_RoadwispProperties& settings) { settings._minimumCollisionForGameOver = 25; });
    LoadRace();
    Car().cruiseKmh = 60;
    RunCountdown();
    Player().combo = 2;
    Player().comboTime = -100;
    HitCounter& bumper = TrafficBox("Bumper", 0, Player().Object().Position().z + 12, {6, 3, 1}).Add<HitCounter>();
    RunSeconds(1.5);
    // Without this the test would also pass if the car had never touched the box.
    EXPECT_GE(bumper.hits, 1);
    EXPECT_FALSE(Player().crashed);
    EXPECT_EQ(Player().combo, 2);
}

TEST(PlayerHandler, TheBombArmsAboveEightyAndBlowsAtNoHealth) {
    SceneObject* blast = nullptr;
    // The builder keeps the address of the root it builds, which is how the test finds the
    // explosion and its place later on.
    Template::Register("Blast", [&](SceneObject& root) { blast = &root; });
    SetUpRace(Mode::Bomb, [](ZD_RoadwispProperties& settings) {
        settings.explosionEffect = Resources::Load<const Template>("Blast");
    });
    LoadRace();
    Car().cruiseKmh = 80;
    RunCountdown();
    RunSeconds(1);
    // At 80 exactly it is not armed, so it costs nothing.
    EXPECT_FALSE(Player().bombTriggered);
    EXPECT_FLOAT_EQ(Player().bombHealth, 100);

    Car().cruiseKmh = 100;
    RunSeconds(1);
    EXPECT_TRUE(Player().bombTriggered);
    EXPECT_FLOAT_EQ(Player().bombHealth, 100);  // heals, but never above full

    Car().cruiseKmh = 80;
    // Once armed, the bomb loses health at the very speed that cost nothing before: 10 a second,
    // so 15 falls to 5 in one second and the rest is gone half a second later.
    Player().bombHealth = 15;
    RunSeconds(1);
    EXPECT_NEAR(Player().bombHealth, 5, 0.3f);
    EXPECT_FALSE(Player().crashed);
    RunSeconds(0.6);
    EXPECT_TRUE(Player().crashed);
    EXPECT_FLOAT_EQ(Player().bombHealth, 0);
    EXPECT_TRUE(Player().rigid->IsKinematic());
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(blast->Position().z, Player().Object().Position().z, 0.5f);
}

TEST(PlayerHandler, ACarOffTheRoadOrTooSlowIsPutBackAhead) {
    StartRun(Mode::OneWay, 100);
    const float z = Player().Object().Position().z;
    // Far to the side of the road. One frame is enough for the car to be set back on the middle,
    // 2.5 m up, 15 m further on and rolling at 12 m/s.
    Player().Object().SetPosition({10.5f, 0.7f, z});
    RunFrames(1);
    const Vec3 placed = Player().Object().Position();
    EXPECT_FLOAT_EQ(placed.x, 0);
    EXPECT_FLOAT_EQ(placed.y, 2.5f);
    EXPECT_NEAR(placed.z, z + 15, 1);
    EXPECT_NEAR(Player().rigid->Velocity().z, 12, 0.01f);
}

// A traffic car that counts the requests to leave its lane.
struct LaneChanger : Component {
    int asked = 0;
    void OnMessage(std::string_view name) override { asked += name == "ChangeLinesBySelector"; }
};

TEST(PlayerHandler, FlashingTheLightsSoundsTheHornAndAsksTheCarAheadInTheLaneToMove) {
    // Only an object that carries a LaneChanger at its root counts as a traffic car here; for
    // other colliders the hook answers null.
    RaceHooks::trafficCarOf = [](const Collider& part) -> Ref<SceneObject> {
        SceneObject& root = part.Object().Root();
        return root.Get<LaneChanger>() ? &root : nullptr;
    };
    RaceHooks::trafficLanes = [] { return std::vector<float>{-5.25f, -1.75f, 1.75f, 5.25f}; };
    StartRun(Mode::OneWay, 100);
    // The car starts at x = 0, midway between two lanes, so it is first put squarely into one of
    // them.
    Player().Object().SetPosition({1.75f, 0.7f, Player().Object().Position().z});
    const float z = Player().Object().Position().z;
    // The box in the next lane is nearer than the one in the same lane, so choosing simply the
    // nearest car ahead would fail.
    LaneChanger& beside = TrafficBox("Next lane", -1.75f, z + 25).Add<LaneChanger>();
    LaneChanger& ahead = TrafficBox("Same lane", 1.75f, z + 45).Add<LaneChanger>();
    LaneChanger& behind = TrafficBox("Behind", 1.75f, z - 20).Add<LaneChanger>();
    RunSeconds(0.5);
    EXPECT_EQ(ahead.asked, 0);
    EXPECT_FALSE(Player().hornSource->IsPlaying());

    Car().highBeam = true;
    RunFrames(3);
    EXPECT_GT(ahead.asked, 0);
    EXPECT_EQ(beside.asked, 0);
    EXPECT_EQ(behind.asked, 0);
    EXPECT_TRUE(Player().hornSource->IsPlaying());
    Car().highBeam = false;
    RunFrames(3);
    EXPECT_FALSE(Player().hornSource->IsPlaying());

    const std::vector<float> lanes = {-1.75f, 1.75f};
    // 0 is equally far from both lanes and the first one wins; 3 is nearest to 1.75, index 1.
    // Without lanes the answer is -1.
    EXPECT_EQ(ZD_PlayerHandler::GetClosestTrafficLine(0, lanes), 0);
    EXPECT_EQ(ZD_PlayerHandler::GetClosestTrafficLine(3, lanes), 1);
    EXPECT_EQ(ZD_PlayerHandler::GetClosestTrafficLine(3, {}), -1);
}

TEST(PlayerHandler, WithALitSirenTheFlashedHornSoundsTheSirenFromThenOn) {
    bool lit = false;
    // Captured by reference, so the test can switch the siren on and off during the run.
    RaceHooks::sirenLit = [&lit](const SceneObject&) { return lit; };
    SetUpRace(Mode::OneWay, [](ZD_RoadwispProperties& settings) {
        settings.sirenAudioClip = AudioClip::FromSamples("Siren", std::vector<float>(4800, 0.2f));
    });
    LoadRace();
    RunCountdown();
    const AudioClipPtr horn = Player().hornSource->Clip();
    Car().highBeam = true;
    RunFrames(3);
    EXPECT_EQ(Player().hornSource->Clip(), horn);

    Car().highBeam = false;
    lit = true;
    RunFrames(2);
    EXPECT_EQ(Player().hornSource->Clip(), horn) << "the siren sounds only while the lights flash";
    Car().highBeam = true;
    RunFrames(3);
    EXPECT_EQ(Player().hornSource->Clip()->Name(), "Siren");
    EXPECT_TRUE(Player().hornSource->IsPlaying());

    // The siren is out before the lights flash again, and yet the clip does not go back to the
    // horn.
    lit = false;
    Car().highBeam = false;
    RunFrames(2);
    Car().highBeam = true;
    RunFrames(2);
    EXPECT_EQ(Player().hornSource->Clip()->Name(), "Siren");
}

TEST(PlayerHandler, AHornSoundingAtTheEndOfTheRunFallsSilent) {
    StartRun(Mode::OneWay, 100);
    Car().highBeam = true;
    RunFrames(3);
    ASSERT_TRUE(Player().hornSource->IsPlaying());
    Player().GameOver();
    RunFrames(3);
    EXPECT_FALSE(Player().hornSource->IsPlaying()) << "the lights are still flashed, but the run is over";
}

}  // namespace
}  // namespace dravelin::test
