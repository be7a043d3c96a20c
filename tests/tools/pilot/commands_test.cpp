/*
 * Checks the pilot's script commands by running short scripts against a small UI and comparing the
 * failure text, where empty means success. The commands are registered once for the suite; each
 * test has its own game and runs its lines in order until one fails. The commands run frames
 * themselves, so clicks and elapsed time can be checked as soon as Run returns.
 */
#include "commands.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_image.h"
#include "runner.h"

namespace dravelin::pilot {
namespace {

using test::AddWidget;
using test::MakeCanvas;

// A menu of two buttons, the way a screen of the game is made.
struct Menu {
    // The canvas must stay declared before the buttons, since AddButton hangs them on it while the
    // members are being initialised.
    SceneObject& canvas = MakeCanvas();
    SceneObject& play = AddButton("Play", "PLAY", {0, 0});
    SceneObject& shop = AddButton("Shop", "SHOP", {0, -300});
    int playClicks = 0;

    Menu() {
        // The listener captures this, so the menu must outlive any click on the button.
        play.Get<Button>()->onClick.AddListener([this] { ++playClicks; });
        test::RunFrames(1);
    }

    SceneObject& AddButton(const char* name, const char* label, Vec2 position) {
        SceneObject& object = AddWidget(canvas, name, position, {400, 120});
        object.Add<Button>().targetGraphic = &object.Add<UiImage>();
        SceneObject& text = object.AddChild("Label");
        text.Add<RectTransform>().Stretch();
        text.Add<Text>().text = label;
        return object;
    }
};

class PilotCommands : public testing::Test {
protected:
    static void SetUpTestSuite() { AddAllCommands(); }

    // The lines in order, as the pilot runs them: what the first failure said, or empty.
    std::string Run(std::string_view script) {
        for (const Line& line : ParseScript(script)) {
            // A line that does not parse stops the script only when its turn comes; the lines
            // before it have already taken effect.
            if (!line.Fault().empty()) return line.Fault();
            if (std::string why = RunLine(line, game); !why.empty()) return why;
        }
        return {};
    }

    ScriptedGame game{false};
};

TEST_F(PilotCommands, LinesSplitIntoWordsAndQuotedTextsAndKeepTheirRestForJson) {
    const Line line(7, R"(expect record Username "Ada \"A\" L" {"a": [1, 2]})");
    // The words are expect, record, Username, the quoted text, then {"a":, [1, and 2]}.
    ASSERT_EQ(line.WordCount(), 7) << "JSON splits at its spaces, so it is read from From()";
    EXPECT_EQ(line.Word(3, "name"), R"(Ada "A" L)");
    EXPECT_TRUE(line.WasQuoted(3));
    EXPECT_EQ(line.From(3), R"("Ada \"A\" L" {"a": [1, 2]})");
    EXPECT_EQ(Line(1, R"(tap "Play)").Fault(), "a quote is not closed");

    const std::vector<Line> lines = ParseScript("# a comment\n\n  wait 1\r\nwait 2");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].LineNumber(), 3);
    EXPECT_EQ(lines[0].Text(), "wait 1\r") << "a word never holds the carriage return";
    EXPECT_EQ(lines[0].Word(1, "time"), "1");
    EXPECT_EQ(CheckScript(ParseScript("wait 1\nfly away\n")), "line 2: fly away\nthere is no such command");
}

TEST_F(PilotCommands, ATapPressesTheControlByItsLabelOrNameThroughThePointers) {
    Menu menu;
    EXPECT_EQ(Run("tap \"PLAY\"\ntap Play"), "");
    EXPECT_EQ(menu.playClicks, 2);
    EXPECT_TRUE(Input::Pointers().empty() || Input::Pointers().front().phase == Pointer::Phase::Ended);
}

TEST_F(PilotCommands, ATapFailsOnAControlThatAFingerCouldNotPress) {
    Menu menu;
    // The popup covers 200 units above and below the centre, which hides PLAY. SHOP, 300 below,
    // lies clear of it and fails only because it is inactive.
    SceneObject& cover = AddWidget(menu.canvas, "Popup", {0, 0}, {800, 400});
    cover.Add<UiImage>();
    menu.shop.SetActive(false);
    menu.play.Get<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 120});
    SceneObject& away = menu.AddButton("Away", "AWAY", {3000, 0});
    test::RunFrames(1);

    EXPECT_EQ(Run("tap PLAY"), "\"PLAY\" is covered by something in front of it");
    EXPECT_EQ(Run("tap SHOP"), "nothing called \"SHOP\" is shown");
    EXPECT_EQ(Run("tap AWAY"), "\"AWAY\" lies off the screen");
    EXPECT_EQ(menu.playClicks, 0);
    EXPECT_TRUE(away.IsActive());
}

TEST_F(PilotCommands, PressedFingersStayDownTogetherUntilEachIsReleased) {
    Menu menu;
    EXPECT_EQ(Run("press PLAY\npress 100 50"), "");
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::Pointers()[1].position, (Vec2{100, 50}));
    // Naming the control lifts the finger that is on it and leaves the other down.
    EXPECT_EQ(Run("wait 0.5\nrelease PLAY"), "");
    EXPECT_EQ(menu.playClicks, 1) << "held, then let go on the button";
    // The first bare release lifts the finger left at 100 50, so the second finds none.
    EXPECT_EQ(Run("release\nrelease"), "no finger is down");
}

TEST_F(PilotCommands, ChecksSayWhatTheyFound) {
    Menu menu;
    EXPECT_EQ(Run("expect text PLAY\nexpect text \"SHOP\""), "");
    EXPECT_EQ(Run("expect text Play"), "\"Play\" is not on the screen") << "texts match whole and by case";
    const double before = Time::Now();
    EXPECT_EQ(Run("until text \"LOADING\" 2"), "\"LOADING\" did not come on the screen");
    EXPECT_NEAR(Time::Now() - before, 2, 0.05) << "it waited its limit and no more";
    // 2 and 2.0 are equal as numbers, so this failure shows that the kind is compared too.
    EXPECT_EQ(Run("pref Bots 2\nexpect pref Bots 2.0"), "Bots holds another kind of value");
    // The number is right, so it is the quotes that fail the check: a quoted value is taken as
    // text.
    EXPECT_EQ(Run("expect record Cash \"25000\""), "Cash is 25000");
    EXPECT_EQ(Run("record [1]"), "the record's members must be a JSON object");
    EXPECT_EQ(Run("key space sideways"), "a key goes down or up, not sideways");
    EXPECT_EQ(Run("drive 5"), "no race is running");
}

TEST_F(PilotCommands, ADragCarriesAFingerFromAControlToAPlaceInSteps) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& object = AddWidget(canvas, "Volume", {0, 0}, {800, 88});
    object.Add<UiImage>();
    Slider& slider = object.Add<Slider>();
    slider.maxValue = 100;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });
    test::RunFrames(1);

    // The track spans 400 window pixels, from 280 to 680; the drag starts at its centre.
    EXPECT_EQ(Run("drag Volume 580 270 0.5"), "");
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.front(), 50, 0.5f);
    // (580 - 280) / 400 is 0.75, which on a maximum of 100 is 75.
    EXPECT_NEAR(slider.Value(), 75, 0.5f);
    EXPECT_GE(values.size(), 10u) << "half a second of frames, each a step along the way";
    EXPECT_TRUE(std::ranges::is_sorted(values));
}

// Throws on its third update only, so two uneventful frames come first and the count shows where
// the run stopped.
struct Faulty : Component {
    int updates = 0;

private:
    void OnUpdate() override {
        if (++updates == 3) throw std::runtime_error("a fault of the game");
    }
};

TEST_F(PilotCommands, ACallbackThatThrowsFailsTheCommandThatRanIt) {
    const Faulty& faulty = SceneObject::Create("Faulty").Add<Faulty>();
    EXPECT_EQ(Run("wait 1"), "a callback of the game threw; the log above says which");
    EXPECT_EQ(faulty.updates, 3) << "the run stops at the frame that threw";
    // The throw was deliberate, so its record is dropped before the test ends.
    ForgetCaught();
}

}  // namespace
}  // namespace dravelin::pilot
