#include <cmath>
#include <limits>

#include "../lobby/fake_room.h"
#include "../race/race_fixture.h"
#include "engine/scene/lookup.h"
#include "game/car/mod_stream.h"
#include "game/online_race/online_race_hooks.h"
#include "game/online_race/plexo_handler.h"
#include "game/online_race/plexo_network.h"
#include "game/online_race/ui_gameplay_plexo.h"
#include "game/race/race_hooks.h"
#include "value_stream.h"

namespace dravelin::test {
namespace {

using Mode = ZD_GamePlayHandler::Mode;

struct OnlineRace {
    FakeRoom& room = FakeRoom::Install();
    std::vector<int> wins;

    // Two players in a room, this one the master unless told otherwise, with the handler made by the menu's switch.
    explicit OnlineRace(bool master = true) {
        OnlineRaceHooks::Install();
        SetUpRace(Mode::OneWay);
        const std::string path = std::string(OnlineRaceHooks::kPlayerVehicles) + std::string(kStandInCar);
        Template::Register(path, [](SceneObject& root) {
            root.Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
            Rigidbody& body = root.Add<Rigidbody>();
            body.SetMass(1200);
            body.SetUseGravity(false);
            body.SetConstraints(BodyConstraints::FreezeRotation | BodyConstraints::FreezePositionY);
            root.Add<StandInCar>();
            root.Add<ZD_PlayerHandler>();
            root.Add<KVR_PlexoNetwork>();
        });
        room.EnterRoom("Ayla", "Ayla", master, std::string(kRaceScene));
        PlainPrefs().SetInt("Multiplayer", 1);
        SceneObject::Create("Handler").Add<ZD_PlexoHandler>();
        RaceHooks::networkPlayerWon.Subscribe(
            [this](ZD_PlayerHandler& winner) { wins.push_back(room.ViewId(winner.Object())); });
    }

    int OtherActor() const { return room.localActor == 1 ? 2 : 1; }

    // The opponent's car as its owner made it, a few metres beside the spawn.
    int OpponentArrives(float z = 0) {
        SceneObject* car = room.Make(std::string(OnlineRaceHooks::kPlayerVehicles) + std::string(kStandInCar),
                                     {-1.25f, 0.7f, z}, {}, OtherActor());
        return room.ViewId(*car);
    }

    int OwnView() { return room.ViewId(Player().Object()); }
};

TEST(OnlineRace, TheCountdownWaitsForTheOpponentsOwnAnnouncementEvenWhenItCameFirst) {
    OnlineRace race;
    // The other client loaded first: its buffered announcement is here before the race scene, and its car after.
    // The own car takes the next view when it spawns, the opponent's the one after.
    const int opponent = race.room.nextView + 1;
    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), opponent);
    int countdowns = 0;
    ZD_GamePlayHandler::OnCountDownStarted.Subscribe([&] { ++countdowns; });
    LoadRace();
    ASSERT_TRUE(Race().player);
    EXPECT_EQ(countdowns, 0);
    ASSERT_EQ(race.OpponentArrives(), opponent);
    RunFrames(1);
    EXPECT_EQ(race.room.CountSent(ZD_PlexoHandler::kSpawnedCall), 1);
    EXPECT_EQ(Race().player2.Get(), race.room.FindView(opponent)->Get<ZD_PlayerHandler>().Get());
    EXPECT_EQ(countdowns, 1);
    // A second announcement starts no second countdown.
    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), opponent);
    RunFrames(2);
    EXPECT_EQ(countdowns, 1);
    RunCountdown();
    EXPECT_TRUE(Race().gameStarted);
}

TEST(OnlineRace, TheTwoPlayersStartALaneApartWhateverTheirActorNumbers) {
    OnlineRace race;
    // A room whose first player left numbers the next two 2 and 3; each side must still take its own place. The spawn
    // is the middle of a lane: the first starts there, the second a whole lane to the right, never on a lane's line.
    constexpr float kLane = ZD_GamePlayHandler::kOnlineStartSpacing;
    const struct {
        int local;
        std::vector<int> actors;
        float x;
    } cases[] = {{1, {1, 2}, 0}, {2, {1, 2}, kLane}, {2, {2, 3}, 0}, {3, {2, 3}, kLane}};
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.local);
        race.room.players.clear();
        for (int actor : tested.actors) {
            race.room.players.push_back(
                {.actorNumber = actor, .isMaster = actor == tested.actors[0], .isLocal = actor == tested.local});
        }
        race.room.localActor = tested.local;
        LoadRace();
        ASSERT_TRUE(Race().player);
        EXPECT_NEAR(Player().Object().Position().x, tested.x, 0.01f);
    }
}

TEST(OnlineRace, AnAnnouncementForACarTheSenderDoesNotDriveStartsNothing) {
    OnlineRace race;
    LoadRace();
    int countdowns = 0;
    ZD_GamePlayHandler::OnCountDownStarted.Subscribe([&] { ++countdowns; });
    // The sender names this client's own car, then a view that nobody owns.
    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), race.OwnView());
    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), 999);
    RunSeconds(ZD_GamePlayHandler::kCountdownSeconds + 1);
    EXPECT_EQ(countdowns, 0);
    EXPECT_FALSE(Race().gameStarted);
    EXPECT_FALSE(Race().player2);
}

TEST(OnlineRace, ALeadOfMoreThanTheLimitWinsOnceAndEndsTheRun) {
    OnlineRace race;
    LoadRace();
    const int opponent = race.OpponentArrives();
    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), opponent);
    RunCountdown();
    SceneObject& other = *race.room.FindView(opponent);
    other.Get<StandInCar>()->SetEngineRunning(false);
    other.Get<Rigidbody>()->SetKinematic(true);

    // Exactly the limit is no win.
    Car().SetEngineRunning(false);
    Player().rigid->SetKinematic(true);
    const float z = Player().Object().Position().z;
    other.SetPosition({-1.25f, 0.7f, z - Race().maxDistance});
    RunFrames(2);
    EXPECT_EQ(race.room.CountSent(ZD_PlexoHandler::kWonCall), 0);
    EXPECT_TRUE(Race().gameStarted);

    other.SetPosition({-1.25f, 0.7f, z - Race().maxDistance - 0.01f});
    RunFrames(3);
    EXPECT_EQ(race.room.CountSent(ZD_PlexoHandler::kWonCall), 1);
    EXPECT_EQ(race.wins, std::vector<int>{race.OwnView()});
    EXPECT_TRUE(Player().crashed);
    EXPECT_FALSE(Race().gameStarted);
}

TEST(OnlineRace, TheOpponentsWinEndsThisRunAsALossAndAForgedOneIsIgnored) {
    OnlineRace race(false);
    LoadRace();
    const int opponent = race.OpponentArrives();
    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), opponent);
    RunCountdown();
    const std::int64_t cash = Database::Instance().Cash().Value();
    // A win claimed for this client's own car by the other one is not believed.
    race.room.Receive(std::string(ZD_PlexoHandler::kWonCall), race.OtherActor(), race.OwnView());
    RunFrames(1);
    EXPECT_TRUE(Race().gameStarted);
    EXPECT_TRUE(race.wins.empty());

    race.room.Receive(std::string(ZD_PlexoHandler::kWonCall), race.OtherActor(), opponent);
    race.room.Receive(std::string(ZD_PlexoHandler::kWonCall), race.OtherActor(), opponent);
    RunFrames(1);
    EXPECT_TRUE(Player().crashed);
    EXPECT_EQ(race.wins, (std::vector<int>{opponent, opponent}));
    // The run is credited once, however often a win arrives.
    const std::int64_t credited = Database::Instance().Cash().Value() - cash;
    RunFrames(2);
    EXPECT_EQ(Database::Instance().Cash().Value() - cash, credited);
}

TEST(OnlineRace, AnOpponentWhoLeavesMidRaceIsAWinButNotBeforeTheStart) {
    OnlineRace race;
    LoadRace();
    const int opponent = race.OpponentArrives();
    const RoomPlayer gone{.actorNumber = race.OtherActor(), .nickName = "Ayla"};
    race.room.playerLeft.Raise(gone);
    RunFrames(1);
    EXPECT_FALSE(Player().crashed);
    EXPECT_EQ(race.room.CountSent(ZD_PlexoHandler::kWonCall), 0);

    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), opponent);
    RunCountdown();
    race.room.playerLeft.Raise(gone);
    RunFrames(1);
    EXPECT_TRUE(Player().crashed);
    EXPECT_EQ(race.room.CountSent(ZD_PlexoHandler::kWonCall), 1);
    EXPECT_EQ(race.wins, std::vector<int>{race.OwnView()});
}

// Alone the race could never be decided: an opponent who came and went during the countdown leaves it won at the start.
TEST(OnlineRace, AnOpponentWhoLeavesDuringTheCountdownLeavesTheRaceWonAsItStarts) {
    OnlineRace race;
    LoadRace();
    const int opponent = race.OpponentArrives();
    race.room.Receive(std::string(ZD_PlexoHandler::kSpawnedCall), race.OtherActor(), opponent);
    RunFrames(2);
    race.room.playerLeft.Raise(RoomPlayer{.actorNumber = race.OtherActor(), .nickName = "Ayla"});
    RunFrames(1);
    EXPECT_FALSE(Player().crashed) << "the countdown runs on";
    EXPECT_EQ(race.room.CountSent(ZD_PlexoHandler::kWonCall), 0);
    RunSeconds(ZD_GamePlayHandler::kCountdownSeconds + 0.5);
    EXPECT_TRUE(Player().crashed);
    EXPECT_EQ(race.room.CountSent(ZD_PlexoHandler::kWonCall), 1);
    EXPECT_EQ(race.wins, std::vector<int>{race.OwnView()});
}

TEST(OnlineRace, OnlyTheMasterSwitchesTrafficAndNeverAPlayersCar) {
    OnlineRace race(false);
    LoadRace();
    Template::Register("Traffic Copy", [](SceneObject& root) { root.AddChild("Body"); });
    SceneObject* traffic = race.room.Make("Traffic Copy", {}, {}, 1);
    const int view = race.room.ViewId(*traffic);
    const std::string disable(ZD_PlexoHandler::kDisableTrafficCall);
    const std::string enable(ZD_PlexoHandler::kEnableTrafficCall);

    race.room.Receive(disable, race.room.localActor, view);  // not the master
    EXPECT_TRUE(traffic->IsActiveSelf());
    race.room.Receive(disable, 1, view);
    EXPECT_FALSE(traffic->IsActiveSelf());
    race.room.Receive(enable, 1, view);
    EXPECT_TRUE(traffic->IsActiveSelf());
    race.room.Receive(disable, 1, race.OwnView());  // the master may not hide a player
    EXPECT_TRUE(Player().Object().IsActiveSelf());
}

TEST(OnlineRace, LeavingOrLosingTheConnectionAlwaysLeadsBackToTheMenu) {
    OnlineRace race;
    bool firstSceneLoaded = false;
    Scenes::Register({"First", ZD_PlexoHandler::kFirstSceneBuildIndex, [&] { firstSceneLoaded = true; }});
    LoadRace();
    // Waiting for an opponent who never comes: the connection drops, and the race goes back.
    race.room.Disconnect();
    RunFrames(2);
    EXPECT_TRUE(firstSceneLoaded);
    EXPECT_FALSE(ZD_PlexoHandler::Instance());
}

TEST(OnlineRace, TheOpponentsCopyTakesOnlySaneWholeStates) {
    OnlineRace race;
    LoadRace();
    const int opponent = race.OpponentArrives();
    KVR_PlexoNetwork& copy = *race.room.FindView(opponent)->Get<KVR_PlexoNetwork>();
    KVR_PlexoNetwork& own = *Player().Object().Get<KVR_PlexoNetwork>();
    EXPECT_TRUE(copy.IsRemote());
    EXPECT_FALSE(own.IsRemote());
    EXPECT_TRUE(Player().remote == false && copy.Object().Get<ZD_PlayerHandler>()->remote);

    Player().Object().SetPosition({3, 0.7f, 42});
    ValueStream stream;
    own.OnSerializeView(stream);
    stream.Rewind();
    copy.OnSerializeView(stream);
    EXPECT_EQ(copy.correctPlayerPos.z, 42);

    // A broken number, or a stream cut short, leaves the last state as it was.
    const std::size_t positionZ = 15 + 2;
    std::vector<float> broken = stream.values;
    broken[positionZ] = std::numeric_limits<float>::quiet_NaN();
    for (const std::vector<float>& values :
         {broken, std::vector<float>(stream.values.begin(), stream.values.end() - 3)}) {
        ValueStream bad;
        bad.values = values;
        bad.Rewind();
        copy.OnSerializeView(bad);
        EXPECT_EQ(copy.correctPlayerPos.z, 42);
    }
}

TEST(OnlineRace, TheGapReadsAsTheRaceStands) {
    EXPECT_STREQ(ZD_UI_GameplayPlexo::GapText(0), "Get Ready!");
    EXPECT_STREQ(ZD_UI_GameplayPlexo::GapText(0.5f), "Overtaking!");
    EXPECT_STREQ(ZD_UI_GameplayPlexo::GapText(-0.5f), "Falling Behind!");
}

}  // namespace
}  // namespace dravelin::test
