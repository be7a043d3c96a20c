/*
 * Exercises the developer's tools: a panel that changes money and quality and checks the analytics
 * service, and a field that overrides the server address. The tools act on state shared by the
 * whole program, such as the Database record, the quality level, the build kind and stored
 * preferences. Each test therefore sets the state it relies on first, calls the tool and reads
 * that state back.
 */
#include "engine/host/application.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "game/dev/cheat_panel.h"
#include "game/dev/remote_socket_editing.h"
#include "game/record/database.h"
#include "game/record/tavrin_prefs.h"
#include "net/socket_io/client.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(CheatPanel, MoneyComesAtOnceButIsKeptOnlyByTheNextSave) {
    SceneObject& root = SceneObject::Create("Console");
    CheatPanel& panel = root.Add<CheatPanel>();
    Database& record = Database::Instance();
    // The balances are copied before the gift, so the checks hold whatever the record starts with.
    const int gold = record.Gold(), cash = record.Cash(), version = record.LocalKayitVersiyon();
    int changes = 0;
    Database::CashChanged.Subscribe(&panel, [&] { ++changes; });
    panel.GiveMoney();
    EXPECT_EQ(record.Gold().Value(), gold + 2000);
    EXPECT_EQ(record.Cash().Value(), cash + 20000);
    // Gold and cash both change, but this event is raised once, for the cash.
    EXPECT_EQ(changes, 1) << "the counters follow the record's change";
    EXPECT_EQ(record.LocalKayitVersiyon(), version) << "nothing is saved";
}

TEST(CheatPanel, QualityStepsStayWithinTheLevels) {
    SceneObject& root = SceneObject::Create("Console");
    CheatPanel& panel = root.Add<CheatPanel>();
    // Valid levels run from 0 to kLevelCount - 1. A step past either end leaves the level alone
    // instead of wrapping round.
    Quality::SetLevel(Quality::kLevelCount - 1);
    panel.IncreaseLevelQuality();
    EXPECT_EQ(Quality::Level(), Quality::kLevelCount - 1);
    panel.DecreaseLevelQuality();
    EXPECT_EQ(Quality::Level(), Quality::kLevelCount - 2);
    Quality::SetLevel(0);
    panel.DecreaseLevelQuality();
    EXPECT_EQ(Quality::Level(), 0);
}

TEST(RemoteSocketEditing, TheStoredAddressServesADeveloperBuildsNextConnectionsUntilCleared) {
    // The settings' address is fixed first, so that a different one from next() can only have come
    // from the stored preference.
    ServerSocketComponent::configuredAddress = "";
    Application::SetDeveloperBuild(true);
    SceneObject& root = SceneObject::Create("Console");
    RemoteSocketEditing& editing = root.Add<RemoteSocketEditing>();
    editing.socketComponet = SceneObject::Create("Connection").Add<ServerSocketComponent>();
    editing.input = root.AddChild("Address Field").Add<InputField>();
    // Each call makes a new connection component, as a new launch would, because the address is
    // looked at on a component that had no part in the editing.
    const auto next = [] { return SceneObject::Create("Next Launch").Add<ServerSocketComponent>().address; };

    // The spaces at both ends are dropped before the address is stored.
    editing.input->SetValue(" ws://127.0.0.1:7/socket.io/?EIO=4&transport=websocket ");
    editing.SetServerUrl();
    EXPECT_EQ(next(), "ws://127.0.0.1:7/socket.io/?EIO=4&transport=websocket");
    EXPECT_EQ(ServerSocketComponent::ParseAddress(next()).path, "/socket.io/") << "the client adds its own query";
    // The preference is still stored at this point; it is the kind of build that decides whether a
    // new connection uses it.
    Application::SetDeveloperBuild(false);
    EXPECT_EQ(next(), "") << "a player's build goes only where its settings say";

    Application::SetDeveloperBuild(true);
    editing.input->SetValue("");
    editing.SetServerUrl();
    EXPECT_EQ(next(), "") << "cleared: the settings' server again";
    EXPECT_EQ(TavrinPrefs::GetString(RemoteSocketEditing::kAddressPref), "");
}

// The check keeps the service only when every dependency is there.
TEST(CheatPanel, TheAnalyticsCheckKeepsTheServiceOnlyWhenItIsAvailable) {
    SceneObject& root = SceneObject::Create("Console");
    CheatPanel& panel = root.Add<CheatPanel>();
    AnalyticsService& service = AnalyticsService::DefaultInstance();
    service.SetDisabled(true);
    panel.AnalyticsTest();
    // The check does not answer within the call, so frames must pass before app is read. That
    // holds for the failing case too, or a null app would prove nothing.
    test::RunFrames(2);
    EXPECT_EQ(panel.app, nullptr);
    service.SetDisabled(false);
    panel.AnalyticsTest();
    test::RunFrames(2);
    EXPECT_EQ(panel.app, &service);
}

}  // namespace
}  // namespace dravelin
