/*
 * Takes the showroom menu through browsing, buying, selecting, starting a race, opening the lobby
 * and coping with odd records. The Showroom struct wires a menu and a garage under an inactive
 * root and activates them; the tests then call the menu's methods and compare its panels and
 * labels with the shared Database. LocalKayitVersiyon goes up with saves, so a difference from an
 * earlier reading counts them, while the exported text shows whether anything in it changed. Hooks
 * and preferences are shared state too, so a test that sets a hook clears it before it ends. Where
 * the starting record matters, it is written before the Showroom is built.
 */
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/account/online_requests.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/garage_manager.h"
#include "game/garage/main_menu_handler.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "support/harness.h"

namespace dravelin {
namespace {

constexpr int kPlayerCar1 = 1;  // 250,000 in cash.
constexpr int kPlayerCar4 = 4;  // 1,500 in gold.

// A showroom as its scene wires it: a model per catalogue car, the buy and select buttons, the price label and the
// garage. The models are empty objects, which is all the rules need of them.
struct Showroom {
    Ref<ZD_MainMenuHandler> handler;

    // A model is registered for each catalogue name before the menu becomes active, so that cars
    // can be made by name. The root is activated only after the fields are set, and one frame
    // passes before the test goes on.
    Showroom() {
        for (const std::string& name : GameConfig::Cars()) Template::Register(name, [](SceneObject&) {});
        SceneObject& root = SceneObject::Create("Showroom");
        root.SetActive(false);
        root.AddChild("Garage").Add<GarageManager>();
        ZD_MainMenuHandler& menu = root.AddChild("Menu").Add<ZD_MainMenuHandler>();
        menu.carSpawnLocation = &root.AddChild("Spawn", {0, 0, 0});
        menu.carSelectionMenu = &root.AddChild("Car Selection");
        menu.sceneSelectionMenu = &root.AddChild("Race Setup");
        menu.loadingScreen = &root.AddChild("Loading");
        menu.buyCarButton = &root.AddChild("Buy");
        menu.priceLabel = &menu.buyCarButton->AddChild("Price").Add<Text>();
        menu.goldPrice = &root.AddChild("Gold Price");
        menu.cashPrice = &root.AddChild("Cash Price");
        menu.selectCarButton = &root.AddChild("Select");
        menu.modCarPanel = &root.AddChild("Owned");
        menu.vehicleNameText = &root.AddChild("Name").Add<Text>();
        handler = &menu;
        root.SetActive(true);
        test::RunFrames(1);
    }

    // Lets a test write showroom->carIndex for the menu's members, while showroom.ShownCount()
    // with a dot reaches the struct's own.
    ZD_MainMenuHandler* operator->() const { return handler.Get(); }
    int ShownCount() const {
        int shown = 0;
        // An empty reference counts as not shown, so createdCars may have gaps; each active car
        // adds 1.
        for (const Ref<SceneObject>& car : handler->createdCars) shown += car && car->IsActiveSelf();
        return shown;
    }
};

Database& Record() {
    return Database::Instance();
}

TEST(Showroom, BrowsingWrapsAtBothEndsAndClampsADirectChoice) {
    Showroom showroom;
    const int last = static_cast<int>(GameConfig::Cars().size()) - 1;
    struct Case {
        int from;
        // A pointer to the stepping method lets one loop run both directions. Back from 0 gives
        // the last index, forward from the last gives 0, and 3 to 4 is a plain step without a
        // wrap.
        void (ZD_MainMenuHandler::*step)();
        int shown;
    } cases[] = {{0, &ZD_MainMenuHandler::NegativeCarIndex, last},
                 {last, &ZD_MainMenuHandler::PositiveCarIndex, 0},
                 {3, &ZD_MainMenuHandler::PositiveCarIndex, 4}};
    for (const Case& c : cases) {
        // Each case sets its own starting car, so no row depends on where the one before it ended.
        showroom->SelectCarIndex(c.from);
        (showroom.handler.Get()->*c.step)();
        EXPECT_EQ(showroom->carIndex, c.shown) << "from " << c.from;
        EXPECT_EQ(showroom.ShownCount(), 1) << "one car at a time";
        EXPECT_TRUE(showroom->createdCars[c.shown]->IsActiveSelf());
    }
    // A direct choice does not wrap as the steps do: -5 becomes 0, and seven past the end becomes
    // the last index.
    showroom->SelectCarIndex(-5);
    EXPECT_EQ(showroom->carIndex, 0);
    showroom->SelectCarIndex(last + 7);
    EXPECT_EQ(showroom->carIndex, last);
}

TEST(Showroom, ACarForSaleShowsItsPriceAndAnOwnedOneBecomesCurrentAtOnce) {
    Showroom showroom;
    // Read after the showroom is up, so saves made while building it are not counted.
    const int saves = Record().LocalKayitVersiyon();
    showroom->SelectCarIndex(kPlayerCar1);
    EXPECT_EQ(showroom->priceLabel->text, "BUY FOR\n250,000");
    EXPECT_TRUE(showroom->buyCarButton->IsActiveSelf());
    EXPECT_FALSE(showroom->selectCarButton->IsActiveSelf());
    EXPECT_TRUE(showroom->cashPrice->IsActiveSelf());
    EXPECT_FALSE(showroom->goldPrice->IsActiveSelf());
    EXPECT_EQ(Record().CurrentCar(), "Skala") << "a car for sale is only looked at";
    EXPECT_EQ(Record().LocalKayitVersiyon(), saves);

    showroom->SelectCarIndex(kPlayerCar4);
    EXPECT_EQ(showroom->priceLabel->text, "BUY FOR\n1,500");
    EXPECT_TRUE(showroom->goldPrice->IsActiveSelf());

    Record().SetCars({"Skala", "Coupe"});
    showroom->SelectCarIndex(GameConfig::GetCarID("Coupe"));
    EXPECT_EQ(Record().CurrentCar(), "Coupe");
    // The two saves cover everything since the first reading, the change to the owned list as well
    // as the selection.
    EXPECT_EQ(Record().LocalKayitVersiyon(), saves + 2);
    EXPECT_FALSE(showroom->buyCarButton->IsActiveSelf());
    EXPECT_TRUE(showroom->modCarPanel->IsActiveSelf());
}

// The price is taken first: the save and the upload that record the car already hold its debit.
TEST(Showroom, APurchaseDebitsBeforeTheCarIsRecordedAndSavesFourTimes) {
    Showroom showroom;
    Record().SetCash(250000);
    Record().SetGold(7);
    int uploads = 0;
    // Starts at -1 so that an upload that never happened cannot pass for one that saw a balance of
    // 0.
    int uploadedCash = -1;
    // The cash is read inside the hook, at the moment of the upload. A look at the balance after
    // the purchase would give 0 whichever came first, the debit or the upload.
    OnlineRequests::saveUserData = [&] {
        ++uploads;
        uploadedCash = Record().Cash().Value();
    };
    int fuelled = 0;
    // Adds 1 only when the name passed is the bought car's, so a call for another car would leave
    // the count short.
    GarageHooks::addFuelRecord = [&](const std::string& car) { fuelled += car == "PlayerCar1"; };
    int announced = 0;
    GameConfig::CarBuyedAction.Subscribe(showroom.handler.Get(), [&] { ++announced; });
    // Taken after the balances are set, so the four saves counted below belong to choosing and
    // buying the car.
    const int saves = Record().LocalKayitVersiyon();

    showroom->SelectCarIndex(kPlayerCar1);
    showroom->BuyCar();
    EXPECT_EQ(Record().Cash().Value(), 0) << "a balance equal to the price buys the car";
    EXPECT_EQ(Record().Gold().Value(), 7) << "a cash car leaves the gold alone";
    EXPECT_THAT(Record().Cars(), testing::ElementsAre("Skala", "PlayerCar1"));
    EXPECT_EQ(Record().CurrentCar(), "PlayerCar1");
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(uploadedCash, 0) << "the upload must not hold the car without its price";
    EXPECT_EQ(fuelled, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Record().LocalKayitVersiyon(), saves + 4);
    EXPECT_TRUE(showroom->selectCarButton->IsActiveSelf());

    // The same car again changes nothing but the label.
    showroom->BuyCar();
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(Record().LocalKayitVersiyon(), saves + 4);
    // The lambdas refer to locals of this test, so they must be gone from the static hooks before
    // it returns; a later purchase would otherwise call into variables that no longer exist.
    OnlineRequests::saveUserData = nullptr;
    GarageHooks::addFuelRecord = nullptr;
}

TEST(Showroom, AGoldCarIsPaidInGoldAlone) {
    Showroom showroom;
    // 1600 less the price of 1500 leaves 100, and the 10 in cash must stay as it is.
    Record().SetGold(1600);
    Record().SetCash(10);
    showroom->SelectCarIndex(kPlayerCar4);
    showroom->BuyCar();
    EXPECT_EQ(Record().Gold().Value(), 100);
    EXPECT_EQ(Record().Cash().Value(), 10);
    EXPECT_EQ(Record().CurrentCar(), "PlayerCar4");
}

TEST(Showroom, AShortBalanceWritesNothing) {
    Showroom showroom;
    // One short of the price of 250,000.
    Record().SetCash(249999);
    Record().Save(false);
    // Comparing the whole exported text catches a change to any field in it, not just the cash.
    // Choosing the car falls between the two exports, so looking at a car for sale must leave the
    // text alone as well.
    const std::string before = Record().ExportText();
    showroom->SelectCarIndex(kPlayerCar1);
    showroom->BuyCar();
    EXPECT_EQ(Record().ExportText(), before);
}

// A leftover entry in the car map (from a server copy, say) must not leave a paid car unowned.
TEST(Showroom, APaidCarIsOwnedEvenWhenTheCarMapAlreadyHadItsEntry) {
    Showroom showroom;
    // Gives the car an entry with a spoiler but leaves it off the owned list. Buying it must add
    // it to that list, take 250,000 of the 300,000 and replace the entry with a stock one.
    Record().ChangeCarProperty("PlayerCar1", [](CarProperty& car) { car.currentCarSpoiler = 5; });
    Record().SetCash(300000);
    showroom->SelectCarIndex(kPlayerCar1);
    showroom->BuyCar();
    EXPECT_THAT(Record().Cars(), testing::Contains("PlayerCar1"));
    EXPECT_EQ(Record().Cash().Value(), 50000);
    const CarMap cars = Record().CarCustomizationInfos();
    // Stops the test here if the entry is missing, because at() below would throw.
    ASSERT_TRUE(cars.contains("PlayerCar1"));
    EXPECT_EQ(cars.at("PlayerCar1").currentCarSpoiler, CarProperty::kNone) << "a bought car starts from stock";
    EXPECT_FLOAT_EQ(cars.at("PlayerCar1").carFrontSuspension, CarProperty::kStockSuspension);
}

TEST(Showroom, SelectingACarThatIsNotOwnedKeepsTheCurrentCar) {
    Showroom showroom;
    showroom->SelectCarIndex(kPlayerCar1);
    showroom->SelectCar();
    EXPECT_EQ(Record().CurrentCar(), "Skala");
}

TEST(Showroom, ASinglePlayerStartClearsAnOnlineChoiceLeftFromBefore) {
    Showroom showroom;
    // Stands for the choice of an earlier online session, which StartRace has to overwrite with 0.
    PlainPrefs().SetInt(ZD_MainMenuHandler::kMultiplayer, 1);
    Scenes::Register({"HighwayTest", -1, [] { SceneObject::Create("Road"); }});
    showroom->SelectScene("HighwayTest");
    showroom->SelectMode(2);
    showroom->StartRace();
    // The default of -1 keeps a missing key from being mistaken for a stored 0.
    EXPECT_EQ(PlainPrefs().GetInt(ZD_MainMenuHandler::kMultiplayer, -1), 0);
    EXPECT_EQ(PlainPrefs().GetInt(ZD_MainMenuHandler::kSelectedModeIndex), 2);
    EXPECT_TRUE(showroom->loadingScreen->IsActiveSelf());
    // The race scene becomes active some time after StartRace returns, so the test runs on until
    // it does instead of checking at once.
    ASSERT_TRUE(test::RunUntil([] { return Scenes::Active().Name() == "HighwayTest"; }, 5));
}

TEST(Showroom, AStartWithAFuelGuardThatSaysNoOrAnUnknownSceneStaysInTheShowroom) {
    Showroom showroom;
    // With the guard refusing, the start ends before the loading screen appears. Once the hook is
    // cleared, which counts as permission, the same start gets as far as the scene name and is
    // turned down there with a single message.
    GarageHooks::canStartRace = [] { return false; };
    showroom->SelectScene("HighwayNowhere");
    showroom->StartRace();
    EXPECT_FALSE(showroom->loadingScreen->IsActiveSelf());
    GarageHooks::canStartRace = nullptr;
    test::LogCapture log;
    showroom->StartRace();
    EXPECT_FALSE(showroom->async);
    EXPECT_TRUE(showroom->carSelectionMenu->IsActiveSelf());
    EXPECT_EQ(log.Count("no race scene named \"HighwayNowhere\""), 1);
}

TEST(Showroom, SetMultiplayerStoresTheChoiceAndOpensTheLobby) {
    Showroom showroom;
    bool online = false;
    GarageHooks::setOnline = [&](bool state) { online = state; };
    // The constructor leaves the lobby panel unset, so this test supplies one before it is opened.
    showroom->multiplayerMenu = &SceneObject::Create("Lobby");
    showroom->SetMultiplayer(true);
    EXPECT_EQ(PlainPrefs().GetInt(ZD_MainMenuHandler::kMultiplayer), 1);
    EXPECT_TRUE(online);
    EXPECT_TRUE(showroom->multiplayerMenu->IsActiveSelf());
    EXPECT_FALSE(showroom->carSelectionMenu->IsActiveSelf());
    showroom->SetMultiplayer(false);
    EXPECT_FALSE(online);
    EXPECT_TRUE(showroom->multiplayerMenu->IsActiveSelf()) << "the panels stay as they are";
    GarageHooks::setOnline = nullptr;
}

// A stored record that names a car nobody sells, or that holds names and entries of no car, still shows the showroom.
TEST(Showroom, ABadRecordStillReachesTheShowroom) {
    // The record is spoilt before the showroom is built, because building it is what reads the
    // current car. A name outside the catalogue ends up as index 0.
    Record().SetCurrentCar("Hovercraft");
    Record().SetCars({"Skala", "Hovercraft", "PlayerCar2"});
    Record().ChangeCarProperty("Hovercraft", [](CarProperty&) {});
    Showroom showroom;
    EXPECT_EQ(showroom->carIndex, 0);
    EXPECT_EQ(showroom.ShownCount(), 1);
    // Writing the field directly goes around the clamp in SelectCarIndex, so SpawnCar has to bring
    // 99 back to the last car itself.
    showroom->carIndex = 99;
    showroom->SpawnCar(false);
    EXPECT_EQ(showroom->carIndex, static_cast<int>(GameConfig::Cars().size()) - 1);
}

TEST(Showroom, ReplacedRecordDataShowsItsCurrentCarWithoutMakingAnyCarTwice) {
    Showroom showroom;
    // Holds references to the cars made so far; the comparison after the new data arrives shows
    // that the same objects are still in the same places.
    const std::vector<Ref<SceneObject>> before = showroom->createdCars;
    Record().SetCars({"Skala", "Jeep"});
    Record().SetCurrentCar("Jeep");
    showroom->UserDataReceived();
    EXPECT_EQ(showroom->createdCars, before);
    EXPECT_EQ(showroom->ShownCarName(), "Jeep");
    EXPECT_TRUE(showroom->carSelectionMenu->IsActiveSelf());
}

TEST(Showroom, BestScoresAreShownWhenTheModificationMenuOpens) {
    Showroom showroom;
    showroom->modsSelectionMenu = &SceneObject::Create("Mods");
    showroom->bestScoreBomb = &SceneObject::Create("Bomb").Add<Text>();
    // Set before the menu opens, since opening it is what fills the label. Unlike a price, the
    // score has no thousands separator.
    Record().SetBestScoreBomb(1234);
    showroom->EnableMenu(showroom->modsSelectionMenu.Get());
    EXPECT_EQ(showroom->bestScoreBomb->text, "BEST SCORE\n1234");
    EXPECT_FALSE(showroom->carSelectionMenu->IsActiveSelf());
}

TEST(Showroom, TheGaragesDevelopmentToolsDoWhatTheySay) {
    SceneObject& object = SceneObject::Create("Garage");
    GarageManager& garage = object.Add<GarageManager>();
    Database& record = Database::Instance();
    // A count of n gives n consecutive numbers ending at 737940, so 3 starts at 737938. A count of
    // 0 gives the same single entry as 1.
    const struct {
        int count;
        std::vector<int> days;
    } rewards[] = {{3, {737938, 737939, 737940}}, {1, {737940}}, {0, {737940}}};
    for (const auto& c : rewards) {
        garage.SetDailyRewardCounterToDatabase(c.count);
        EXPECT_EQ(record.DailyRewardCounter(), c.days) << c.count;
    }
    const int version = record.LocalKayitVersiyon();
    // DatabaseCash leaves the save count alone, while SetCash stores the amount and saves once.
    garage.DatabaseCash(10);
    EXPECT_EQ(record.LocalKayitVersiyon(), version);
    garage.SetCash(20);
    EXPECT_EQ(record.Cash().Value(), 20);
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 1);

    // The car goes back to the target only once it is a whole metre off across.
    garage.target = &SceneObject::Create("Target");
    garage.offset = {0, 0.5f, 0};
    garage.currentCar = &SceneObject::Create("Car");
    // Only x counts here: at 0.4 the car stays put although it is 3 away along z. At 1.6 it is
    // moved to the target's position plus the offset, which ends at 0, 0.5, 0.
    garage.currentCar->SetLocalPosition({0.4f, 0, 3});
    garage.CarPositon();
    EXPECT_EQ(garage.currentCar->LocalPosition(), (Vec3{0.4f, 0, 3}));
    garage.currentCar->SetLocalPosition({1.6f, 0, 3});
    garage.CarPositon();
    EXPECT_EQ(garage.currentCar->LocalPosition(), (Vec3{0, 0.5f, 0}));
}

}  // namespace
}  // namespace dravelin
