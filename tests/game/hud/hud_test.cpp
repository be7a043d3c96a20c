/*
 * Plays short races against parts of the in-race screen: the results panel, the pause menu, the
 * gameplay panel, the score popups and the start countdown. A test sets up the race first, then
 * loads a small scene whose builder makes the widgets in code, and reads them back after events,
 * method calls or stretches of game time. The builders run only when their scene is loaded, so
 * they hand out the widgets through static variables. Much of what is checked depends on time, so
 * the length of each wait is part of the test.
 */
#include <gtest/gtest.h>

#include "../race/race_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "game/hud/ui_count_down.h"
#include "game/hud/ui_dynamic_score_displayer.h"
#include "game/hud/ui_game_over_panel.h"
#include "game/hud/ui_gameplay_panel.h"
#include "game/hud/ui_options_handler.h"
#include "game/race/race_hooks.h"

namespace dravelin::test {
namespace {

using Mode = ZD_GamePlayHandler::Mode;

// Inside this namespace the function's name hides the engine class of the same name, which is why
// the component below is written with its full namespace.
SceneObject& Canvas(const char* name) {
    SceneObject& canvas = SceneObject::Create(name);
    canvas.Add<RectTransform>();
    canvas.Add<dravelin::Canvas>();
    return canvas;
}

Text& Label(SceneObject& parent, const char* name) {
    SceneObject& object = parent.AddChild(name);
    object.Add<RectTransform>();
    return object.Add<Text>();
}

// A label inside a badge image, as the in-race panel's are.
Text& Badge(SceneObject& parent, const char* name, Vec2 rest) {
    SceneObject& badge = parent.AddChild(std::string(name) + " Badge");
    // This is the place the badge returns to: the combo badge starts at x 100, slides away and
    // must come back to 100.
    badge.Add<RectTransform>().SetAnchoredPosition(rest);
    badge.Add<UiImage>();
    return Label(badge, name);
}

// Plain pointers into the loaded scene, which own nothing and must not be used once their objects
// are destroyed.
struct Results {
    ZD_UIGameOverPanel* panel = nullptr;
    ZD_UIOptionsHandler* pause = nullptr;
};

// The results and pause panels of a race scene, wired as a screen recipe would.
Results ResultScreens() {
    // Static because the registered builder is kept beyond this call. Each load fills it anew, and
    // the caller gets a copy of the pointers from the latest one.
    static Results built;
    Scenes::Register({"Panel Highway", 2, [] {
                          SceneObject& canvas = Canvas("Panels");
                          SceneObject& results = canvas.AddChild("Results");
                          SceneObject& content = results.AddChild("Content");
                          // Only the content is hidden. The panel sits on the parent, which stays
                          // active, so it can hear the end of the race and show the content
                          // itself.
                          content.SetActive(false);
                          ZD_UIGameOverPanel& panel = results.Add<ZD_UIGameOverPanel>();
                          panel.content = content;
                          panel.totalMoney = Label(content, "Total");
                          panel.adBonusText = Label(content, "Bonus");
                          panel.totalNearMissMoney = Label(content, "Near miss money");
                          panel.winOrLoseText = Label(content, "Win or lose");
                          SceneObject& ads = content.AddChild("Ads");
                          panel.adsButton = ads.Add<Button>();
                          SceneObject& pause = canvas.AddChild("Pause");
                          ZD_UIOptionsHandler& handler = pause.Add<ZD_UIOptionsHandler>();
                          handler.pausedMenu = pause.AddChild("Menu");
                          handler.pausedButtons = pause.AddChild("Buttons");
                          handler.restartButton = pause.AddChild("Restart");
                          // The menu and the buttons start hidden, so finding one active later
                          // means that the handler opened it.
                          handler.pausedMenu->SetActive(false);
                          handler.pausedButtons->SetActive(false);
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                          built = {&panel, &handler};
                      }});
    Scenes::Load("Panel Highway");
    RunFrames(2);
    return built;
}

TEST(ResultsPanel, ShowsTheRunAfterASecondAndPaysTheVideoBonusOnce) {
    SetUpRace(Mode::OneWay);
    const Results screens = ResultScreens();
    ZD_UIGameOverPanel& panel = *screens.panel;
    int videos = 0;
    Action reward;
    // Keeps the reward instead of running it, so the test decides when the video pays and can run
    // it twice.
    RaceHooks::showRewardedVideo = [&](Action granted) {
        ++videos;
        reward = std::move(granted);
    };
    RunCountdown();
    const int cashBefore = Database::Instance().Cash();
    // The shown total is the sum of the four parts: 120 + 300 + 45 + 0 = 465. The video bonus is
    // the same amount again, which makes 930.
    const RaceEarnings earnings{120, 300, 45, 0};
    ZD_GamePlayHandler::OnPlayerDied.Raise(Player(), earnings);
    // The two waits bracket the delay of one second: still hidden at 0.9 s, shown by 1.1 s.
    RunSeconds(0.9);
    EXPECT_FALSE(panel.content->IsActiveSelf());
    RunSeconds(0.2);
    ASSERT_TRUE(panel.content->IsActiveSelf());
    EXPECT_EQ(panel.totalMoney->text, "465");
    EXPECT_EQ(panel.totalNearMissMoney->text, "300");
    EXPECT_EQ(panel.adBonusText->text, "0");

    panel.WatchADSButton();
    ASSERT_EQ(videos, 1);
    EXPECT_EQ(Database::Instance().Cash(), cashBefore);  // nothing before the reward
    reward();
    // The second call must do nothing. If it paid as well, the total would reach 1395 and the cash
    // would rise by 930.
    reward();
    EXPECT_EQ(panel.totalMoney->text, "930");
    EXPECT_EQ(panel.adBonusText->text, "465");
    EXPECT_EQ(Database::Instance().Cash(), cashBefore + 465);
    EXPECT_FALSE(panel.adsButton->interactable);
    // The method is called directly, past the disabled button, so it must itself refuse a second
    // video.
    panel.WatchADSButton();
    EXPECT_EQ(videos, 1);
}

TEST(ResultsPanel, AVideoRewardThatArrivesAfterThePanelStillPays) {
    SetUpRace(Mode::OneWay);
    ZD_UIGameOverPanel& panel = *ResultScreens().panel;
    Action reward;
    RaceHooks::showRewardedVideo = [&](Action granted) { reward = std::move(granted); };
    // The scores are set by hand instead of through a race; the bonus owed is 10 + 20 + 30 + 40 =
    // 100.
    panel.playerScores = {10, 20, 30, 40};
    panel.WatchADSButton();
    const int cashBefore = Database::Instance().Cash();
    panel.Object().Destroy();
    // The frame lets the destruction finish, so the reward has to pay without the panel. From here
    // on `panel` must not be used.
    RunFrames(1);
    reward();
    EXPECT_EQ(Database::Instance().Cash(), cashBefore + 100);
}

TEST(ResultsPanel, TheFinishStopsTheClockButThePauseMenuDoesNotCoverTheResults) {
    SetUpRace(Mode::OneWay);
    const Results screens = ResultScreens();
    RunCountdown();
    // The same call pauses and resumes: the first opens the menu and stops the clock, the second
    // undoes both.
    Race().Paused();
    EXPECT_TRUE(screens.pause->pausedMenu->IsActiveSelf());
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::IsPaused());
    Race().Paused();
    EXPECT_FALSE(screens.pause->pausedMenu->IsActiveSelf());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    Player().GameOver();
    RunSeconds(1.2);
    // A finished race stops the clock just as a pause does, so a stopped clock alone must not open
    // the pause menu over the results.
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(screens.panel->content->IsActiveSelf());
    EXPECT_FALSE(screens.pause->pausedMenu->IsActiveSelf());
    EXPECT_FALSE(screens.pause->pausedButtons->IsActiveSelf());
}

TEST(ResultsPanel, AnOnlineWinOrLossIsShownAndRestartsAreHidden) {
    SetUpRace(Mode::OneWay);
    const Results screens = ResultScreens();
    RaceHooks::networkPlayerWon.Raise(Player());
    EXPECT_EQ(screens.panel->winOrLoseText->text, "Win!");
    SceneObject& other = SceneObject::Create("Opponent");
    // The event carries the winner. Any player handler other than the race's own player counts as
    // a loss, so a bare one on a new object is enough.
    RaceHooks::networkPlayerWon.Raise(other.Add<ZD_PlayerHandler>());
    EXPECT_EQ(screens.panel->winOrLoseText->text, "Lose!");

    PlainPrefs().SetInt("Multiplayer", 1);
    // The preference was set after the scene was built, and the handler looks at it when it is
    // enabled, so it is switched off and on again.
    screens.pause->SetEnabled(false);
    screens.pause->SetEnabled(true);
    EXPECT_FALSE(screens.pause->restartButton->IsActiveSelf());
    // Online, a pause leaves the clock running.
    Race().Paused();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST(GameplayPanel, FollowsTheCarAndSlidesItsBadges) {
    SetUpRace(Mode::OneWay);
    static ZD_UIGameplayPanel* built = nullptr;
    Scenes::Register({"Badge Highway", 2, [] {
                          SceneObject& canvas = Canvas("Panel");
                          SceneObject& content = canvas.AddChild("Content");
                          content.SetActive(false);
                          ZD_UIGameplayPanel& panel = canvas.Add<ZD_UIGameplayPanel>();
                          panel.content = content;
                          panel.score = Label(content, "Score");
                          panel.speed = Label(content, "Speed");
                          panel.distance = Label(content, "Distance");
                          panel.combo = Badge(content, "Combo", {100, 0});
                          panel.highSpeed = Badge(content, "Overspeed", {100, 100});
                          panel.timeLeft = Badge(content, "Time", {100, 200});
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                          built = &panel;
                      }});
    Scenes::Load("Badge Highway");
    RunFrames(2);
    ZD_UIGameplayPanel& panel = *built;
    // The builder left the content hidden, so the panel has shown it by itself.
    EXPECT_TRUE(panel.content->IsActiveSelf());
    RunCountdown();
    RunSeconds(3);
    EXPECT_EQ(panel.speed->text, "100");
    // Compared with the car's own distance in the same text form, as the exact figure depends on
    // how the car has driven so far.
    EXPECT_EQ(panel.distance->text, FormatFixed(Player().distance, 2));
    // The builder assigned only the labels, so the panel has found the badge images by itself,
    // starting from the labels inside them.
    const Ref<RectTransform> combo = panel.comboMImage->Object().Get<RectTransform>();
    const Ref<RectTransform> overspeed = panel.highSpeedImage->Object().Get<RectTransform>();
    // A combo of 1 stays out to the left; the overspeed badge, with no overspeed, out to the right.
    Player().combo = 1;
    Player().comboTime = -100;
    RunSeconds(2);
    // Hidden badges stand 500 away from their rest at x 100: the combo at 100 - 500 = -400, the
    // overspeed at 100 + 500 = 600. The tolerance of 1 allows for a slide that has not quite
    // reached its end.
    EXPECT_NEAR(combo->AnchoredPosition().x, -400, 1);
    EXPECT_NEAR(overspeed->AnchoredPosition().x, 600, 1);
    Player().combo = 2;
    RunSeconds(2);
    EXPECT_NEAR(combo->AnchoredPosition().x, 100, 1);
    EXPECT_EQ(panel.combo->text, "2");
    // Outside the time attack the time badge goes.
    EXPECT_FALSE(panel.timeAttackImage->Object().IsActiveSelf());

    Player().GameOver();
    // No frame runs after the end of the race, so the content must be hidden within the call.
    EXPECT_FALSE(panel.content->IsActiveSelf());
}

TEST(ScorePopups, TakeTheTenLabelsInTurnAndFade) {
    SetUpRace(Mode::OneWay);
    static ZD_UIDynamicScoreDisplayer* built = nullptr;
    // Registered before the scene loads, because the builder looks the template up by its name.
    Template::Register("Popup", [](SceneObject& root) {
        root.Add<RectTransform>();
        root.Add<Text>();
    });
    Scenes::Register({"Popup Highway", 2, [] {
                          SceneObject& canvas = Canvas("Popups");
                          SceneObject& displayer = canvas.AddChild("Displayer");
                          displayer.Add<RectTransform>();
                          ZD_UIDynamicScoreDisplayer& popups = displayer.Add<ZD_UIDynamicScoreDisplayer>();
                          popups.popup = Resources::Load<const Template>("Popup");
                          // A short life keeps the waits below short: 0.3 s falls inside it and
                          // 1.3 s well past it.
                          popups.lifeTime = 0.5f;
                          built = &popups;
                      }});
    Scenes::Load("Popup Highway");
    RunFrames(2);
    ZD_UIDynamicScoreDisplayer& popups = *built;
    // The builder gave only the template, so the displayer has made its ten labels from it.
    ASSERT_EQ(popups.scoreTexts.size(), 10u);
    ZD_PlayerHandler& car = SceneObject::Create("Car").Add<ZD_PlayerHandler>();
    // The index moves on before a label is used: the first popup takes label 1, the tenth wraps
    // round to label 0 and the eleventh takes label 1 again, replacing +100 with +110. Both sides
    // share this one index.
    const std::vector<int> expectedIndex = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (std::size_t i = 0; i < expectedIndex.size(); ++i) {
        ZD_PlayerHandler::OnNearMiss.Raise(car, 100 + static_cast<int>(i),
                                           i % 2 ? NearMissSide::Left : NearMissSide::Right);
        EXPECT_EQ(popups.index, expectedIndex[i]) << i;
    }
    Text& newest = *popups.scoreTexts[1];
    EXPECT_EQ(newest.text, "+110");
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(newest.color.a, 1);
    // All eleven popups were raised without a frame between them, so label 5 is no older than the
    // newest in game time. It has faded because later popups took over, not because its life ran
    // out.
    EXPECT_LT(popups.scoreTexts[5]->color.a, 0.01f);
    RunSeconds(1);
    EXPECT_LT(newest.color.a, 0.01f);
    // A side that is none of the three shows nothing.
    popups.ShowPoints(5, static_cast<NearMissSide>(7));
    EXPECT_EQ(popups.index, 1);
}

TEST(CountDown, StepsOncePerSecondOfGameTime) {
    SetUpRace(Mode::OneWay);
    static ZD_UICountDown* built = nullptr;
    Scenes::Register({"Countdown Highway", 2, [] {
                          SceneObject& canvas = Canvas("Countdown");
                          ZD_UICountDown& countdown = canvas.Add<ZD_UICountDown>();
                          countdown.label = Label(canvas, "Count");
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                          built = &countdown;
                      }});
    Scenes::Load("Countdown Highway");
    RunFrames(2);
    // The label stays hidden until the first step, so no stale text shows while the race loads.
    EXPECT_FALSE(built->label->Object().IsActiveSelf());
    // The label is read about half a second into a step, at 1.5 s for 3 and 2.5 s for 2, so a
    // frame more or less does not change the answer.
    RunSeconds(1.5);
    EXPECT_EQ(built->label->text, "3");
    EXPECT_TRUE(built->label->Object().IsActiveSelf());
    RunSeconds(1);
    EXPECT_EQ(built->label->text, "2");
    // The go comes with the start.
    RunUntil([] { return Race().gameStarted; }, 3);
    // The wait before this ends on the race's own start flag, not after a fixed time, which ties
    // the last step to the real start.
    RunSeconds(0.2);
    EXPECT_EQ(built->label->text, "GO!");
    // Now 1.3 s have passed since the start, so the last step has had its full second and the
    // label must be hidden again.
    RunSeconds(1.1);
    EXPECT_FALSE(built->label->Object().IsActiveSelf());
}

}  // namespace
}  // namespace dravelin::test
