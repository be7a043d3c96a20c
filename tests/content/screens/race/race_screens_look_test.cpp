/*
 * Takes one race through driving, paused and results, drawing each screen offscreen and checking
 * that its texts and controls keep apart. Each stage first changes the game's state, then Shoot
 * runs the frames that let panels settle, and ExpectTidy reads the items from ScreenReader. That
 * order matters, because ExpectTidy runs no frames of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../../game/race/race_fixture.h"
#include "content/screens/race/race_screens.h"
#include "engine/render/render_hooks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_screen.h"
#include "support/offscreen_context.h"

namespace dravelin::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The overlay is drawn on every run, but a picture is written only when DRAVELIN_TEST_SHOTS is
// set.
void Shoot(OffscreenContext& gl, const std::string& name) {
    RunFrames(30);  // Past the panels' opening.
    gl.Clear(Color::Hex(0x5E86B5));
    RenderHooks::DrawOverlay.Raise();
    if (const char* folder = std::getenv("DRAVELIN_TEST_SHOTS")) gl.WritePng(std::string(folder) + "/" + name);
}

// No two texts or two controls that the player can see lie over each other.
void ExpectTidy(const char* when) {
    std::vector<ScreenItem> items;
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (item.covered || item.label.empty() || !item.onScreen) continue;
        items.push_back(item);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an item with itself.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[i].kind != items[j].kind) continue;  // A control's own label lies inside it.
            // EXPECT rather than ASSERT lets the loops go on, so one run reports every overlap on
            // the screen.
            EXPECT_TRUE(items[i].rect.Intersect(items[j].rect).IsEmpty())
                << when << ": " << items[i].label << " over " << items[j].label;
        }
    }
}

TEST(RaceScreensLook, DrivingPausedAndResults) {
    OffscreenContext gl(kWidth, kHeight);
    UiScreen::SetSize({kWidth, kHeight});
    SetUpRace(ZD_GamePlayHandler::Mode::Bomb);
    screens::RegisterRaceScreenTemplates();
    Scenes::Register({"Look Highway", 2, [] {
                          Resources::Load<const Template>(screens::kRaceScreensTemplate)->Instantiate();
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                      }});
    Scenes::Load("Look Highway");
    RunFrames(3);
    Car().cruiseKmh = 140;
    RunCountdown();
    Player().combo = 4;
    Player().comboTime = -100;
    ZD_PlayerHandler::OnNearMiss.Raise(Player(), 266, NearMissSide::Right);
    Shoot(gl, "race_driving.png");
    ExpectTidy("driving");

    ZD_GamePlayHandler::Instance()->Paused();
    Shoot(gl, "race_paused.png");
    ExpectTidy("paused");
    ZD_GamePlayHandler::Instance()->Paused();

    Player().GameOver();
    // The result lines need this time to slide in and count up before their places are checked.
    RunSeconds(5);
    Shoot(gl, "race_results.png");
    ExpectTidy("results");
}

}  // namespace
}  // namespace dravelin::test
