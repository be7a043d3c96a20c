/*
 * Runs the exchange of gold for cash from the pressed pack to the result panel. CashProcess opens
 * the price popup, ConfirmYes carries out the exchange, and after a few frames either the result
 * panel or the not-enough-money panel shows the outcome. The tests compare gold, cash and the
 * record's version before and after, so a refusal has to leave all three alone and a purchase has
 * to change them together.
 */
#include <limits>

#include "engine/scene/scene_object.h"
#include "game/common/info_displayer.h"
#include "game/common/popup_controller.h"
#include "game/common/waiting_popup.h"
#include "game/record/database.h"
#include "game/store/iap_cash_process.h"
#include "game/store/iap_process_manager.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// A store with its price popup, result panel and not-enough-money panel, each hidden until the rules show it.
class CashExchange : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& root = SceneObject::Create("Store");
        store = &root.Add<IAPCashProcess>();

        SceneObject& popupObject = root.AddChild("Price Popup");
        popup = &popupObject.Add<PopupController>();
        popup->popupPanel = &Hidden(popupObject, "Panel");
        popup->goldText = &popupObject.AddChild("Gold").Add<Text>();

        SceneObject& resultObject = root.AddChild("Result");
        IAPProcessManager& result = resultObject.Add<IAPProcessManager>();
        resultPanel = &Hidden(resultObject, "Panel");
        result.iapProcessPanel = resultPanel;
        result.mainText = &resultObject.AddChild("Main").Add<Text>();
        result.successText = &resultObject.AddChild("Success").Add<Text>();
        // The result panel copies one of these two texts into its main text. Because they differ,
        // the tests can tell success from failure by reading mainText.
        result.successText->text = "THANK YOU";
        result.failedText = &resultObject.AddChild("Failed").Add<Text>();
        result.failedText->text = "NOT THIS TIME";
        mainText = result.mainText.Get();

        SceneObject& infoObject = root.AddChild("Info");
        ZD_UIInfoDisplayer& info = infoObject.Add<ZD_UIInfoDisplayer>();
        notEnough = &Hidden(infoObject, "Not Enough Money");
        info.notEnoughMoney = notEnough;
        // The frame runs after every panel and text has been assigned, so the components find them
        // in place on their first update.
        test::RunFrames(1);
    }

    // Starting hidden matters: a panel that is found active later must have been opened by the
    // code under test.
    static SceneObject& Hidden(SceneObject& parent, std::string name) {
        SceneObject& child = parent.AddChild(std::move(name));
        child.SetActive(false);
        return child;
    }

    // The player presses the pack and says yes.
    void Buy(const std::string& id) {
        // The two frames at the end give the outcome time to reach a panel. With an unknown pack
        // no popup opens, and the yes then has nothing to confirm.
        store->CashProcess(id);
        popup->ConfirmYes();
        test::RunFrames(2);
    }

    // These point at objects and components that live in the scene; the fixture does not delete
    // them.
    IAPCashProcess* store = nullptr;
    PopupController* popup = nullptr;
    SceneObject* resultPanel = nullptr;
    SceneObject* notEnough = nullptr;
    Text* mainText = nullptr;
};

TEST_F(CashExchange, AnExactBalanceBuysThePackAndSavesOnce) {
    Database& record = Database::Instance();
    record.SetGold(500);
    record.SetCash(25000);
    // The version goes up by one with each save. Comparing it later shows that gold and cash were
    // saved together and not one after the other.
    const int version = record.LocalKayitVersiyon();
    int goldEvents = 0, cashEvents = 0;
    Database::GoldChanged.Subscribe(store, [&] { ++goldEvents; });
    Database::CashChanged.Subscribe(store, [&] { ++cashEvents; });

    // The steps of Buy are written out here so that the state between the press and the answer can
    // be checked.
    store->CashProcess("cash1");
    EXPECT_TRUE(popup->popupPanel->IsActiveSelf());
    EXPECT_EQ(popup->goldText->text, "500");
    EXPECT_EQ(record.Gold().Value(), 500) << "nothing is paid before the player says yes";
    popup->ConfirmYes();
    test::RunFrames(2);

    EXPECT_EQ(record.Gold().Value(), 0);
    // The pack costs the whole 500 gold and adds 100000 to the 25000 already there.
    EXPECT_EQ(record.Cash().Value(), 125000);
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 1);
    EXPECT_EQ(goldEvents, 1);
    EXPECT_EQ(cashEvents, 1);
    EXPECT_TRUE(resultPanel->IsActiveSelf());
    EXPECT_EQ(mainText->text, "THANK YOU");
    EXPECT_FALSE(notEnough->IsActiveSelf());
}

// The busy panel lingers a moment after the answer; the result waits for it rather than lying under it.
TEST_F(CashExchange, TheResultOpensOnceTheBusyPanelHasGone) {
    // The fixture has no busy panel, so in the other tests the result opens without this wait.
    SceneObject& busyObject = SceneObject::Create("Busy");
    WaitingPopup& busy = busyObject.Add<WaitingPopup>();
    busy.waitingPanel = &Hidden(busyObject, "Panel");
    test::RunFrames(1);
    Database::Instance().SetGold(500);
    Buy("cash1");
    EXPECT_TRUE(busy.waitingPanel->IsActiveSelf());
    EXPECT_FALSE(resultPanel->IsActiveSelf());
    // The extra tenth of a second carries the test past the end of the delay instead of landing on
    // it.
    test::RunSeconds(WaitingPopup::kHideDelaySeconds + 0.1);
    EXPECT_FALSE(busy.waitingPanel->IsActiveSelf());
    EXPECT_TRUE(resultPanel->IsActiveSelf());
    EXPECT_EQ(mainText->text, "THANK YOU");
}

TEST_F(CashExchange, OneGoldShortIsRefusedAndChangesNothing) {
    Database& record = Database::Instance();
    // The pack costs 1600, so this is the largest balance that must still be refused.
    record.SetGold(1599);
    record.SetCash(7);
    const int version = record.LocalKayitVersiyon();
    Buy("cash2");
    EXPECT_EQ(record.Gold().Value(), 1599);
    EXPECT_EQ(record.Cash().Value(), 7);
    EXPECT_EQ(record.LocalKayitVersiyon(), version);
    EXPECT_TRUE(notEnough->IsActiveSelf());
    EXPECT_FALSE(resultPanel->IsActiveSelf());
}

TEST_F(CashExchange, EachConfirmedExchangeIsPaidSeparately) {
    Database& record = Database::Instance();
    // One cash4 at 5200 and two cash3 at 1200 each, with 100 left over to show that nothing more
    // was taken.
    record.SetGold(5200 + 2400 + 100);
    record.SetCash(0);
    Buy("cash4");
    Buy("cash3");
    // The same pack is bought twice in a row on purpose: the second purchase must not be dropped
    // as a repeat of the first.
    Buy("cash3");
    EXPECT_EQ(record.Gold().Value(), 100);
    EXPECT_EQ(record.Cash().Value(), 750000 + 350000);
}

// The record caps cash at the most an int holds: a pack that would pass it is refused before the gold is taken.
TEST_F(CashExchange, APackThatTheCashCannotHoldIsRefusedWhole) {
    Database& record = Database::Instance();
    // This leaves room for 99999 more, one less than the 100000 that cash1 adds. The sum would be
    // 2147483648, just above the largest int.
    const int nearlyFull = std::numeric_limits<int>::max() - 99999;
    record.SetCash(nearlyFull);
    record.SetGold(500);
    Buy("cash1");
    EXPECT_EQ(record.Gold().Value(), 500);
    EXPECT_EQ(record.Cash().Value(), nearlyFull);
    EXPECT_TRUE(resultPanel->IsActiveSelf());
    // The gold was enough, so the refusal appears as a failed result and not on the
    // not-enough-money panel.
    EXPECT_EQ(mainText->text, "NOT THIS TIME");
}

TEST_F(CashExchange, AnUnknownPackIsLoggedAndChangesNothing) {
    Database& record = Database::Instance();
    // With this much gold the balance cannot be the reason for the refusal; the unknown id has to
    // be.
    record.SetGold(100000);
    record.SetCash(10);
    const int version = record.LocalKayitVersiyon();
    test::LogCapture log;
    Buy("cash9");
    // This call goes straight to the exchange without the popup, so that step must reject an
    // unknown id by itself.
    store->CashProcessInvoke("");
    test::RunFrames(2);
    EXPECT_GE(log.Count("cash9"), 1);
    EXPECT_FALSE(popup->popupPanel->IsActiveSelf());
    EXPECT_EQ(record.Gold().Value(), 100000);
    EXPECT_EQ(record.Cash().Value(), 10);
    EXPECT_EQ(record.LocalKayitVersiyon(), version);
    EXPECT_FALSE(resultPanel->IsActiveSelf());
    EXPECT_FALSE(notEnough->IsActiveSelf());
}

}  // namespace
}  // namespace dravelin
