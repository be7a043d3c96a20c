#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "game/dev/cheat_panel.h"
#include "game/dev/remote_socket_editing.h"
#include "game/online/server_socket_component.h"
#include "game/record/database.h"
#include "game/record/tavrin_prefs.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(CheatPanel, MoneyComesAtOnceButIsKeptOnlyByTheNextSave) {
    SceneObject& root = SceneObject::Create("Console");
    CheatPanel& panel = root.Add<CheatPanel>();
    Database& record = Database::Instance();
    const int gold = record.Gold(), cash = record.Cash(), version = record.LocalKayitVersiyon();
    int changes = 0;
    Database::CashChanged.Subscribe(&panel, [&] { ++changes; });
    panel.GiveMoney();
    EXPECT_EQ(record.Gold().Value(), gold + 2000);
    EXPECT_EQ(record.Cash().Value(), cash + 20000);
    EXPECT_EQ(changes, 1) << "the counters follow the record's change";
    EXPECT_EQ(record.LocalKayitVersiyon(), version) << "nothing is saved";
}

TEST(CheatPanel, QualityStepsStayWithinTheLevels) {
    SceneObject& root = SceneObject::Create("Console");
    CheatPanel& panel = root.Add<CheatPanel>();
    Quality::SetLevel(Quality::kLevelCount - 1);
    panel.IncreaseLevelQuality();
    EXPECT_EQ(Quality::Level(), Quality::kLevelCount - 1);
    panel.DecreaseLevelQuality();
    EXPECT_EQ(Quality::Level(), Quality::kLevelCount - 2);
    Quality::SetLevel(0);
    panel.DecreaseLevelQuality();
    EXPECT_EQ(Quality::Level(), 0);
}

// The check keeps the service only when every dependency is there.
TEST(CheatPanel, TheAnalyticsCheckKeepsTheServiceOnlyWhenItIsAvailable) {
    SceneObject& root = SceneObject::Create("Console");
    CheatPanel& panel = root.Add<CheatPanel>();
    AnalyticsService& service = AnalyticsService::DefaultInstance();
    service.SetDisabled(true);
    panel.AnalyticsTest();
    test::RunFrames(2);
    EXPECT_EQ(panel.app, nullptr);
    service.SetDisabled(false);
    panel.AnalyticsTest();
    test::RunFrames(2);
    EXPECT_EQ(panel.app, &service);
}

// The address field: a blank entry changes nothing; another address is shown, kept and taken by the next connection.
TEST(RemoteSocketEditing, StoresAnotherAddressAndIgnoresABlankOne) {
    SceneObject& connection = SceneObject::Create("Connection");
    connection.SetActive(false);  // Not connecting: only its address is of interest.
    ServerSocketComponent& socket = connection.Add<ServerSocketComponent>();
    SceneObject& row = SceneObject::Create("Address");
    row.SetActive(false);
    RemoteSocketEditing& editing = row.Add<RemoteSocketEditing>();
    editing.socketComponet = &socket;
    editing.text = &row.AddChild("Label").Add<Text>();
    editing.input = &row.AddChild("Field").Add<InputField>();
    row.SetActive(true);
    const std::string before = socket.address;
    EXPECT_EQ(editing.text->text, before) << "the label shows the address in use";

    editing.input->SetValue("   ");
    editing.SetServerUrl();
    EXPECT_EQ(socket.address, before);
    EXPECT_EQ(TavrinPrefs::GetString(RemoteSocketEditing::kAddressPref, "none"), "none");

    editing.input->SetValue(" ws://127.0.0.2:2222/socket.io/ ");
    editing.SetServerUrl();
    EXPECT_EQ(socket.address, "ws://127.0.0.2:2222/socket.io/");
    EXPECT_EQ(editing.text->text, socket.address);
    EXPECT_EQ(TavrinPrefs::GetString(RemoteSocketEditing::kAddressPref, ""), socket.address);
}

}  // namespace
}  // namespace dravelin
