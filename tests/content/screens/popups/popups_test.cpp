/*
 * Drives the price, dialog, info and waiting popups through their calls, simulated taps and fed
 * keys, against screens that count the answers they get. The Popups fixture sets the window size
 * and registers the templates, and the tests instantiate what they need; Busy adds a waiting popup
 * of its own. Frames are run between a showing and a press so that the popup is up when the tap
 * lands. The checks cover which lines appear, which answer runs, when a panel closes, and what
 * happens to an answer whose screen has been destroyed.
 */
#include "content/screens/popups/popups.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/lookup.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_screen.h"
#include "support/harness.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

using screens::RegisterPopupTemplates;

constexpr Vec2 kWindow{1280, 720};

// A screen that asks: it counts its answers, and can be closed while a popup still holds them.
struct Shop : Component {
    int bought = 0, declined = 0;
    void Buy() { ++bought; }
    void Decline() { ++declined; }
};

// Each shop sits on an object of its own, so one asker can be destroyed without touching another.
Shop& OpenShop(const char* name = "Shop") {
    return SceneObject::Create(name).Add<Shop>();
}

SceneObject& Instantiate(std::string_view name) {
    return Resources::Load<const Template>(name)->Instantiate();
}

// One frame runs with the key down, so that an update can see the press, and one after its
// release, so that a later call counts as a new press.
void Key(const char* name) {
    Input::FeedKey(name, true);
    RunFrames(1);
    Input::FeedKey(name, false);
    RunFrames(1);
}

class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        UiScreen::SetSize(kWindow);
        // Instantiate loads templates by name, so they have to be registered before a test body or
        // a derived SetUp asks for one.
        RegisterPopupTemplates();
    }
};

TEST_F(Popups, PriceShowsOnlyTheLinesWithAnAmountAndButtonsAnswer) {
    Instantiate(screens::kPricePopupTemplate);
    PopupController& popup = *PopupController::Instance();
    Shop& shop = OpenShop();
    struct Case {
        int gold, cash;
        const char* goldShown;
        const char* cashShown;
    };
    // An amount of 0 hides its line, and two zeros hide both. 2500 is shown as "2,500" and 7 as
    // "07".
    for (const Case& c : {Case{0, 2500, nullptr, "2,500"}, Case{1200, 0, "1,200", nullptr}, Case{40, 7, "40", "07"},
                          Case{0, 0, nullptr, nullptr}}) {
        // Shown again each round without closing, so a line left over from the round before is
        // caught: the cash panel of the first case must be gone in the second.
        popup.ShowPopup(c.gold, c.cash, {&shop, &Shop::Buy}, {&shop, &Shop::Decline}, true);
        RunFrames(12);
        if (c.goldShown) {
            EXPECT_TRUE(Shown(c.goldShown)) << c.goldShown;
        }
        if (c.cashShown) {
            EXPECT_TRUE(Shown(c.cashShown)) << c.cashShown;
        }
        EXPECT_EQ(popup.goldPanel->IsActive(), c.goldShown != nullptr);
        EXPECT_EQ(popup.cashPanel->IsActive(), c.cashShown != nullptr);
        // The last argument chooses the picture: true shows the car icon, and false, further down,
        // the default one.
        EXPECT_TRUE(popup.popupCarIcon->IsActive());
        EXPECT_FALSE(popup.popupDefaultIcon->IsActive());
    }

    // Four showings have handed over Buy by now, yet one press must run it once.
    Press("BUY");
    EXPECT_EQ(shop.bought, 1);
    EXPECT_FALSE(popup.popupPanel->IsActive());
    EXPECT_FALSE(Shown("BUY"));

    popup.ShowPopup(0, 900, {&shop, &Shop::Buy}, {&shop, &Shop::Decline}, false);
    RunFrames(12);
    EXPECT_TRUE(popup.popupDefaultIcon->IsActive());
    EXPECT_FALSE(popup.popupCarIcon->IsActive());
    Press("CANCEL");
    EXPECT_EQ(shop.declined, 1);
    EXPECT_EQ(shop.bought, 1);

    // Esc takes the way back.
    popup.ShowPopup(0, 900, {&shop, &Shop::Buy}, {&shop, &Shop::Decline}, false);
    RunFrames(12);
    Key("escape");
    EXPECT_EQ(shop.declined, 2);
    EXPECT_FALSE(popup.popupPanel->IsActive());
}

TEST_F(Popups, ASecondPriceReplacesBothAnswersOfTheFirst) {
    Instantiate(screens::kPricePopupTemplate);
    PopupController& popup = *PopupController::Instance();
    Shop& rims = OpenShop("Rims");
    Shop& paint = OpenShop("Paint");
    // No frame runs between the two showings, so the second replaces the first before anyone could
    // have answered it.
    popup.ShowPopup(0, 500, {&rims, &Shop::Buy}, {&rims, &Shop::Decline}, false);
    popup.ShowPopup(0, 800, {&paint, &Shop::Buy}, true);
    RunFrames(12);
    Press("BUY");
    EXPECT_EQ(rims.bought, 0);
    EXPECT_EQ(paint.bought, 1);

    // No answer for no was given the second time: cancelling does nothing but close.
    popup.ShowPopup(0, 800, {&paint, &Shop::Buy}, true);
    RunFrames(12);
    Press("CANCEL");
    EXPECT_EQ(rims.declined, 0);
    EXPECT_FALSE(popup.popupPanel->IsActive());
}

// A named item is named in the next confirmation only: a later one for something else never shows the old name.
TEST_F(Popups, APriceNamesWhatItBuysOnlyWhenAsked) {
    Instantiate(screens::kPricePopupTemplate);
    PopupController& popup = *PopupController::Instance();
    Shop& shop = OpenShop();
    // The name is given ahead of the showing that uses it, and that showing uses it up.
    popup.NameItem("ENGINE, LEVEL 2");
    popup.ShowPopup(0, 20000, nullptr, {&shop, &Shop::Buy});
    RunFrames(12);
    EXPECT_TRUE(Shown("ENGINE, LEVEL 2"));
    Press("CANCEL");

    popup.ShowPopup(0, 900, nullptr, {&shop, &Shop::Buy});
    RunFrames(12);
    EXPECT_FALSE(Shown("ENGINE, LEVEL 2"));
    // The words alone are not enough: an emptied line left active would pass the check above.
    EXPECT_FALSE(popup.itemText->Object().IsActive());
    EXPECT_TRUE(Shown("900"));
}

TEST_F(Popups, AnAnswerWhoseScreenIsGoneIsNotRunAgainstIt) {
    Instantiate(screens::kPricePopupTemplate);
    Instantiate(screens::kDialogBoxTemplate);
    PopupController& popup = *PopupController::Instance();
    Tavrin::DialogBox& dialog = *FindFirst<Tavrin::DialogBox>(Search::WithInactive);

    // A pointer, so that it can be moved to a second shop once the first is destroyed.
    Shop* shop = &OpenShop();
    popup.ShowPopup(0, 2500, {shop, &Shop::Buy}, {shop, &Shop::Decline}, true);
    shop->Object().Destroy();
    // These frames come after Destroy, so the shop is gone by the time the button is pressed.
    RunFrames(12);
    // One capture spans both halves, so the count goes from 1 after the price popup to 2 after the
    // dialog.
    LogCapture log;
    // Were the answer run, it would write into a freed screen.
    Press("BUY");
    EXPECT_FALSE(popup.popupPanel->IsActive()) << "the popup still closes";
    EXPECT_EQ(log.Count("screen that asked is gone"), 1);

    shop = &OpenShop();
    dialog.Show({shop, &Shop::Buy}, {shop, &Shop::Decline}, nullptr, "Sell this car?");
    shop->Object().Destroy();
    RunFrames(12);
    Press("YES");
    EXPECT_FALSE(dialog.Object().IsActive());
    EXPECT_EQ(log.Count("screen that asked is gone"), 2);
}

TEST_F(Popups, ADialogRunsOnlyItsLatestAnswersThenCloses) {
    Instantiate(screens::kDialogBoxTemplate);
    Tavrin::DialogBox& dialog = *FindFirst<Tavrin::DialogBox>(Search::WithInactive);
    Shop& first = OpenShop("First");
    Shop& second = OpenShop("Second");
    int cancelled = 0;
    dialog.Yes->onClick.AddPersistentListener([&] { ++cancelled; });  // Wiring of the scene stays through showings.

    dialog.Show({first, [&] { first.Buy(); }}, nullptr, nullptr, "Leave the race?");
    // Replaces every answer of the first showing. The third answer belongs to Cancel and must stay
    // silent on YES, so cancelled reaches 1 through the persistent listener alone.
    dialog.Show({&second, &Shop::Buy}, {&second, &Shop::Decline}, {second, [&] { ++cancelled; }});
    RunFrames(12);
    EXPECT_TRUE(Shown("Leave the race?")) << "a showing without a message keeps the last one";
    Press("YES");
    EXPECT_EQ(first.bought, 0);
    EXPECT_EQ(second.bought, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(dialog.Object().IsActive());

    // Adding 10 tells this answer apart from the others: 1 + 10 = 11. If the Yes listener or the
    // earlier cancel answer ran as well, the sum would be 12.
    dialog.Show({&second, &Shop::Buy}, {&second, &Shop::Decline}, {second, [&] { cancelled += 10; }});
    RunFrames(12);
    Press("Cancel");
    EXPECT_EQ(cancelled, 11);
    EXPECT_EQ(second.bought, 1);
    EXPECT_FALSE(dialog.Object().IsActive());

    // A dialog wired to events instead.
    Tavrin::DialogBoxEvents& events = SceneObject::Create("Quit Question").Add<Tavrin::DialogBoxEvents>();
    int noes = 0;
    events.No.AddPersistentListener([&] { ++noes; });
    // Events take the place of the earlier answers just as a new showing does: NO reaches
    // events.No, and Decline is not called.
    dialog.Show(events);
    RunFrames(12);
    Press("NO");
    EXPECT_EQ(noes, 1);
    EXPECT_EQ(second.declined, 0);
    EXPECT_FALSE(dialog.Object().IsActive());
}

TEST_F(Popups, NotEnoughMoneyShowsOnlyItsOwnPanelUntilClosed) {
    Instantiate(screens::kInfoDisplayerTemplate);
    const Ref<ZD_UIInfoDisplayer> info = ZD_UIInfoDisplayer::Instance();
    // Every step below goes through info, so the test ends here without it.
    ASSERT_TRUE(info);
    info->ShowInfo("Title from the caller", "Words from the caller", ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
    info->ShowInfo("Title from the caller", "Words from the caller", ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
    // Longer than the 20 seconds after which the waiting popup closes itself, so a timer of that
    // length here would be noticed.
    RunSeconds(30);
    EXPECT_TRUE(Shown("NOT ENOUGH MONEY")) << "no timer closes it, and a second showing leaves it up";
    EXPECT_FALSE(ScreenReader::Find("Title from the caller"));
    EXPECT_FALSE(ScreenReader::Find("Words from the caller"));
    EXPECT_FALSE(info->reward->IsActive());
    EXPECT_FALSE(info->info->IsActive());
    Press("OK");
    EXPECT_FALSE(info->notEnoughMoney->IsActive());

    // Unlike the money notice, this type does show the caller's message.
    info->ShowInfo({}, "Your weekly prize is here", ZD_UIInfoDisplayer::InfoType::Rewarded);
    RunFrames(12);
    EXPECT_TRUE(Shown("Your weekly prize is here"));
    Key("escape");
    EXPECT_FALSE(info->reward->IsActive());
}

// The busy panel, under the virtual clock.
class Busy : public Popups {
protected:
    void SetUp() override {
        // The base set-up registers the template that the next line loads, so it has to run first.
        Popups::SetUp();
        Instantiate(screens::kWaitingPopupTemplate);
        waiting = WaitingPopup::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use waiting
        // unchecked.
        ASSERT_TRUE(waiting);
    }

    bool Up() const { return waiting->waitingPanel->IsActive(); }

    Ref<WaitingPopup> waiting;
};

TEST_F(Busy, ClosesItselfAfterTwentySecondsOfGameTime) {
    waiting->ShowHidePopup(true);
    // 19.9 and then 0.2 more close in on the 20 seconds from both sides.
    RunSeconds(19.9);
    EXPECT_TRUE(Up());
    EXPECT_TRUE(Shown("PLEASE WAIT"));
    EXPECT_TRUE(ScreenReader::Items().size() >= 1);
    RunSeconds(0.2);
    EXPECT_FALSE(Up());

    // Paused, game time stands still and so does the close.
    waiting->ShowHidePopup(true);
    // 5 seconds count, the 60 paused ones do not, and 15.1 more bring game time to 20.1.
    RunSeconds(5);
    Time::SetScale(0);
    RunSeconds(60);
    EXPECT_TRUE(Up());
    Time::SetScale(1);
    RunSeconds(15.1);
    EXPECT_FALSE(Up());
}

TEST_F(Busy, HidingWaitsHalfASecondOfRealTimeAndCancelsEveryClose) {
    // Paused, so that only real time can end the wait.
    Time::SetScale(0);
    waiting->ShowHidePopup(true);
    // Shown twice, so that a hide which cancelled a single pending close would leave another
    // behind.
    waiting->ShowHidePopup(true);
    waiting->ShowHidePopup(false);
    RunSeconds(0.3);
    waiting->ShowHidePopup(true);  // Shown again within the wait.
    // Counted from the hide, 0.3 + 0.15 = 0.45 is just short of the half second, and 0.1 more
    // makes 0.55. The showing in between does not restart the wait.
    RunSeconds(0.15);
    EXPECT_TRUE(Up());
    RunSeconds(0.1);
    EXPECT_FALSE(Up()) << "the hide still lands";
    EXPECT_FALSE(waiting->HasCall("ClosePanel")) << "and no close is left to fire later";

    Time::SetScale(1);
    waiting->ShowHidePopup(true);
    RunSeconds(10);
    // Even a showing in the same frame does not call off the hide: 0.6 seconds later the panel is
    // down.
    waiting->ShowHidePopup(false);
    waiting->ShowHidePopup(true);
    RunSeconds(0.6);
    EXPECT_FALSE(Up());
}

TEST_F(Busy, TheFirstPanelStaysThroughSceneLoadsAndCoversEverything) {
    // This scene brings a waiting popup of its own, so loading it makes a second one, and the one
    // already there has to win.
    Scenes::Register({"Garage", -1, [] {
                          SceneObject& canvas = SceneObject::Create("Menu");
                          canvas.Add<Canvas>();
                          Instantiate(screens::kWaitingPopupTemplate);
                          screens::MakePricePopup(canvas);
                      }});
    const Ref<WaitingPopup> first = waiting;
    Scenes::Load("Garage");
    RunFrames(3);
    EXPECT_EQ(WaitingPopup::Instance(), first);
    EXPECT_EQ(FindAll<WaitingPopup>().size(), 1u);

    // The answer is tied to first because that object outlives the load. The price goes up before
    // the busy panel, which must then lie over it.
    PopupController::Instance()->ShowPopup(10, 0, {*first, [] {}}, true);
    first->ShowHidePopup(true);
    RunFrames(12);
    // BUY must still be found while covered: the flag is what is tested, and the item is
    // dereferenced to read it.
    ASSERT_TRUE(ScreenReader::Find("BUY"));
    EXPECT_TRUE(ScreenReader::Find("BUY")->covered) << "nothing can be pressed while busy";
}

}  // namespace
}  // namespace dravelin::test
