/*
 * Drives the account components in small scenes and checks when they let the player go online. The
 * tests replace the hooks of OnlineRequests with lambdas that read local variables, so changing a
 * local switches the network on or off between two steps. After that, frames or seconds are run
 * and the visible results are read back: active panels, click counts, promise answers and log
 * lines. The popup test works one level lower and feeds Reachability a list of network interfaces
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/host/application.h"
#include "engine/host/reachability.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/account/login.h"
#include "game/account/network_connection_status.h"
#include "game/account/network_manager.h"
#include "game/account/online_requests.h"
#include "game/account/servis_kontrol.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// Panels start hidden, so a later IsActive() can only be true because the code under test showed
// them.
SceneObject& Panel(const char* name) {
    SceneObject& panel = SceneObject::Create(name);
    panel.SetActive(false);
    return panel;
}

TEST(NetworkConnectionStatus, ReadsVersionsAsTheirDigits) {
    // The dots drop out and the digits are read as one number, so "1.4.2" gives 142 and "2.10"
    // gives 210. Text with a letter in it gives 0 as a whole, not the part before the letter:
    // "1.4-beta" is 0 and not 14.
    for (const auto& [text, number] : std::vector<std::pair<const char*, int>>{
             {"1.4.2", 142}, {"1.4.1", 141}, {"2.10", 210}, {"", 0}, {"1.4-beta", 0}, {"v1", 0}}) {
        EXPECT_EQ(NetworkConnectionStatus::VersionNumber(text), number) << text;
    }
}

TEST(NetworkConnectionStatus, TheOnlineButtonRunsOnlyForARecentVersionWithNetwork) {
    auto& gate = SceneObject::Create("Gate").Add<NetworkConnectionStatus>();
    SceneObject& outdated = Panel("Outdated");
    SceneObject& offline = Panel("Offline");
    gate.notUpToDatePanel = Ref<SceneObject>(&outdated);
    gate.noInternetConPanel = Ref<SceneObject>(&offline);
    auto& button = SceneObject::Create("Online").Add<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    bool network = true;
    OnlineRequests::networkOn = [&] { return network; };
    test::RunFrames(1);
    const int version = NetworkConnectionStatus::VersionNumber(Application::Version());

    // One above the running version makes this build outdated: the panel comes up and the button's
    // listeners don't run.
    gate.universalVersion = version + 1;
    gate.CheckConnectionByButton(button);
    EXPECT_TRUE(outdated.IsActive());
    EXPECT_EQ(clicks, 0);

    // An equal version passes, so universalVersion is the lowest version still let in.
    gate.universalVersion = version;
    gate.CheckConnectionByButton(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(offline.IsActive());

    // The version still passes here, so the missing click is due to the network alone.
    network = false;
    gate.CheckConnectionByButton(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(offline.IsActive());
}

TEST(NetworkConnectionStatus, TheProbeAnswersWithTheServersReplyAndNeverOnARejection) {
    auto& gate = SceneObject::Create("Gate").Add<NetworkConnectionStatus>();
    SceneObject& waiting = Panel("Waiting");
    gate.waitingPanel = Ref<SceneObject>(&waiting);
    test::RunFrames(1);
    OnlineRequests::Reply pending;
    bool connected = true;
    // Returning true says that the request is on its way and the reply will be called later; false
    // is a rejection. Holding the reply lets the test look at the waiting panel before the answer
    // comes.
    OnlineRequests::checkConnectivity = [&](OnlineRequests::Reply reply) {
        pending = std::move(reply);
        return connected;
    };
    NetworkConnectionStatus::IsAuthencticated = true;

    // Stays empty until the promise resolves, and an empty optional never equals a pair, so the
    // comparison below also fails if no answer came.
    std::optional<std::pair<bool, bool>> answer;
    NetworkConnectionStatus::CheckIsNetworkAvailable().Then([&](const NetworkStat& stat) {
        answer = {stat.isLoginned, stat.isNetworked};
    });
    EXPECT_TRUE(waiting.IsActive());
    Json reply(Json::Object{});
    reply.Set("status", OnlineRequests::kSuccess);
    pending(reply);
    EXPECT_EQ(answer, std::make_pair(true, true));
    EXPECT_TRUE(NetworkConnectionStatus::wwwAvailable);
    EXPECT_FALSE(waiting.IsActive());

    // After a rejection the promise stays pending, so code chained with Then hears nothing, but
    // the waiting panel must still be taken down.
    connected = false;
    const Promise<NetworkStat> unanswered = NetworkConnectionStatus::CheckIsNetworkAvailable();
    EXPECT_TRUE(unanswered.IsPending());
    EXPECT_FALSE(waiting.IsActive());
}

// Through the engine's report, on a device whose only link to a remote server comes and goes.
TEST(NetworkManager, ThePopupShowsOnTheTwelfthFrameWithoutNetworkAndClosesWhenItReturns) {
    const Reachability::NetworkInterface loopback{"lo", true, true, {"127.0.0.1"}};
    const Reachability::NetworkInterface wired{"eth0", true, false, {"192.168.1.20"}};
    // With only the loopback listed, a remote server counts as out of reach. Adding the wired
    // interface later brings the network back.
    std::vector<Reachability::NetworkInterface> interfaces{loopback};
    Reachability::SetServerHost("203.0.113.7");
    Reachability::SetInterfaceSource([&] { return interfaces; });
    SceneObject& popup = Panel("NoConnection");
    SceneObject::Create("Watcher").Add<NetworkManager>().noConnectionPopup = Ref<SceneObject>(&popup);

    test::RunFrames(11);
    EXPECT_FALSE(popup.IsActive());
    test::RunFrames(1);
    EXPECT_TRUE(popup.IsActive());

    popup.SetActive(false);  // Closed by the player.
    // After a manual close the popup needs eleven frames to return, not twelve: ten pass quietly
    // and the next one shows it.
    test::RunFrames(10);
    EXPECT_FALSE(popup.IsActive());
    test::RunFrames(1);
    EXPECT_TRUE(popup.IsActive()) << "shown again while the network stays away";

    interfaces.push_back(wired);
    int frames = 0;
    // The report is renewed at intervals, not on each frame, so the loop counts how long the popup
    // takes to close. The limit ends the test after at most 61 frames if it never does.
    while (popup.IsActive() && frames <= 60) {
        // Read before the frame runs: if the report was already good by then, this very frame has
        // to close the popup.
        const bool reportedBefore = Reachability::InternetReachable();
        test::RunFrames(1);
        ++frames;
        EXPECT_FALSE(reportedBefore && popup.IsActive()) << "closed on the first frame that the network is back";
    }
    EXPECT_FALSE(popup.IsActive());
    // The factor 60 turns the check interval into frames at 60 a second, and the extra frame is
    // the one in which the popup reacts.
    EXPECT_LE(frames, static_cast<int>(Reachability::kCheckSeconds * 60) + 1) << "noticed within a second";

    // The server that the game runs itself needs no network at all.
    interfaces = {loopback};
    Reachability::SetServerHost("");
    test::RunSeconds(5);
    EXPECT_FALSE(popup.IsActive());
}

TEST(Login, WaitsForTheNetworkThenSignsIn) {
    bool network = false;
    OnlineRequests::networkOn = [&] { return network; };
    auto& service = SceneObject::Create("Services").Add<ServisKontrol>();
    int signIns = 0;
    service.SignIn.Subscribe([&] { ++signIns; });
    test::LogCapture log;
    SceneObject::Create("Login").Add<Login>();

    test::RunSeconds(1);
    // One second has room for three tries spaced 0.3 seconds apart, so three log lines show that
    // the wait repeats.
    EXPECT_GE(log.Count("will try again within 0.3 seconds"), 3);
    EXPECT_EQ(signIns, 0);
    network = true;
    // Longer than one retry interval, so the next try falls within it and finds the network.
    test::RunSeconds(0.4);
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(NetworkConnectionStatus::IsAuthencticated);

    // A later sign-in scene of the same run raises the event without asking the platform again.
    SceneObject::Create("Login again").Add<Login>();
    test::RunFrames(1);
    EXPECT_EQ(signIns, 2);
    EXPECT_EQ(log.Count("IS AUTHENTICATED TRUE"), 1);
}

}  // namespace
}  // namespace dravelin
