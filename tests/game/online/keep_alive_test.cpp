/*
 * Measures what a connected client sends by itself over several seconds of real time, and what it
 * still delivers at quit. A test first enters a scene, with or without a presence component,
 * because the scene decides how often presence is renewed and for how long. Connect then completes
 * the handshake and resets the timer and the server's list, so counts start from there. The list
 * is read afterwards by event name or through Lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/account/safe_date_time.h"
#include "game/account/servis_kontrol.h"
#include "game/online/api.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/online_connection.h"
#include "game/online/player_manager.h"
#include "game/online/player_state_system.h"
#include "game/record/database.h"
#include "scripted_server.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

struct KeepAlive : ::testing::Test {
    // Registers the scene under a fresh build index, starting at 101, and loads it. The presence
    // component is created by the scene's own builder, so it comes into being with the load.
    void Enter(const std::string& scene, bool presence) {
        Scenes::Register({scene, ++buildIndex, [presence] {
                              if (presence) SceneObject::Create("Presence").Add<PlayerStateSystem>();
                          }});
        Scenes::Load(scene);
        RunFrames(2);
    }

    void Connect() {
        connection = std::make_unique<Connection>(server.Port());
        ASSERT_TRUE(RunUntilSocket([] { return KQSocketManager::verified; }));
        // The test sets this flag itself, since no player record is loaded here; the last part of
        // the third test clears it again to see the renewals replaced by a log line.
        KQSocketManager::alreadyConnected = true;
        // Starting the timer now puts the first renewal a full interval after this point, however
        // long the handshake took.
        connection->manager->expireTimer = Clock::UtcNow();
        server.received.clear();
    }

    std::vector<std::int64_t> Lifetimes() const {
        std::vector<std::int64_t> lifetimes;
        for (const auto& [event, argument] : server.received) {
            if (event == "REDIS_EXPIRE") lifetimes.push_back(argument["time"].AsInteger());
        }
        return lifetimes;
    }

    int buildIndex = 100;
    ScriptedServer server;
    std::unique_ptr<Connection> connection;
};

TEST_F(KeepAlive, TheMenuRenewsPresenceEveryFiveSecondsAndItsReplySetsTheTime) {
    Enter(KQSocketManager::kMainMenuScene, true);
    Database::Instance().SetUsername("Rin");
    const DateTime serverTime = DateTime::FromFields({.year = 2031, .month = 5, .day = 4});
    server.answers["REDIS_EXPIRE"] = [&](const Json&) {
        Json reply = Json::Parse(R"({"status":1,"code":0})");
        reply.Set("time", serverTime.ToIso());
        return reply;
    };
    Connect();
    RunSocketSeconds(11.5);
    // With a renewal every 5 s, 11.5 s hold those at about 5 and 10 s. Each asks for 10 s, twice
    // the interval, so presence does not lapse between two renewals.
    EXPECT_EQ(Lifetimes(), (std::vector<std::int64_t>{10, 10}));
    EXPECT_EQ(server.Last("REDIS_EXPIRE")["player_status"]["username"], Json("Rin"));
    EXPECT_EQ(server.Last("REDIS_EXPIRE")["player_status"]["state"], Json(0));
    EXPECT_EQ(SafeDateTime::ServerTime(), serverTime);
    EXPECT_TRUE(SafeDateTime::Success());
}

TEST_F(KeepAlive, ElsewherePresenceGoesEveryTenSecondsAndTheRecordEveryFiveMinutes) {
    Enter("HighwaySunny", true);
    Database::Instance().SetGooglePlayId("player-7");
    Database::ServerDataParsed = true;
    PlayerManager::savedInThisSession = true;
    Connect();
    // Sets the timer back by all but one second of the upload period, so the upload falls due
    // about a second into the run instead of after minutes.
    connection->manager->setUserExpireTimer = Clock::UtcNow().AddSeconds(-KQSocketManager::kUploadSeconds + 1);
    RunSocketSeconds(11.5);
    // Only the renewal at about 10 s fits into 11.5 s, and it asks for the longer lifetime of 30
    // s.
    EXPECT_EQ(Lifetimes(), (std::vector<std::int64_t>{30}));
    EXPECT_EQ(server.Count("SET_USER"), 1);
}

TEST_F(KeepAlive, WithoutAPresenceComponentOrFlagsNothingIsRenewed) {
    Enter(KQSocketManager::kMainMenuScene, false);
    Connect();
    RunSocketSeconds(6);
    EXPECT_TRUE(Lifetimes().empty());

    LogCapture log;
    KQSocketManager::alreadyConnected = false;
    connection->manager->expireTimer = Clock::UtcNow();
    RunSocketSeconds(9);
    EXPECT_EQ(log.Count("alreadyConnected: Falseverified: True"), 2) << "the check logs every 4 s";
    EXPECT_EQ(server.Count("GET_USER"), 0) << "not in a realtime room";
}

TEST_F(KeepAlive, WhatIsAskedAtQuitIsAnsweredBeforeTheGameGoes) {
    Enter("HighwaySunny", false);
    Connect();
    for (int upload = 0; upload < 3; ++upload) API::EmitDataBackup(DataBackupRequest());
    EXPECT_EQ(API::PendingCount(), 3u);
    // The server is normally polled by the frame loop, which does not run while FinishAtQuit
    // waits. The callback polls it instead; without that the three uploads would get no reply.
    EXPECT_TRUE(OnlineConnection::FinishAtQuit(OnlineConnection::kQuitSeconds, [&] { server.server->Poll(); }));
    EXPECT_EQ(server.Count("DATA_BACKUP"), 3);
}

}  // namespace
}  // namespace dravelin::test
