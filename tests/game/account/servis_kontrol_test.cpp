/*
 * Checks what a sign-in changes in the stored record and which events it raises. The fixture sets
 * up one service and counts its sign-in, failure and sign-out events, and the tests call Login or
 * GirisYap and compare the record before and after. The outcome turns on the stored account id: an
 * empty one is filled in and the record kept, the same one changes nothing, and a different one
 * resets the record.
 */
#include "game/account/servis_kontrol.h"

#include <gtest/gtest.h>

#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "game/account/network_connection_status.h"
#include "game/account/online_requests.h"
#include "game/common/app_start_crash_detection.h"
#include "game/record/database.h"
#include "game/record/record_hooks.h"
#include "services/signin/games_platform.h"
#include "support/harness.h"

namespace dravelin {
namespace {

struct SignInFixture : ::testing::Test {
    SignInFixture() {
        service = &SceneObject::Create("Services").Add<ServisKontrol>();
        test::RunFrames(1);
        service->SignIn.Subscribe([this] { ++signIns; });
        service->SignInFailed.Subscribe([this] { ++failures; });
        service->SignOut.Subscribe([this] { ++signOuts; });
    }

    ServisKontrol* service = nullptr;
    // The record is one shared instance, so changes made by the service show through this
    // reference without fetching it again.
    Database& record = Database::Instance();
    int signIns = 0, failures = 0, signOuts = 0;
};

TEST_F(SignInFixture, TheFirstSignInTakesThePlatformAccountAndKeepsTheRecord) {
    record.SetCash(99);
    record.SetGold(7);
    // Only the step from this number matters, so the test doesn't rely on where the count starts.
    const int saveNumber = record.LocalKayitVersiyon();
    // Set on purpose: the check further down then shows that a completed sign-in clears it.
    AppStartCrashDetection::SetIsCrashed(true);

    service->Login();

    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(ServisKontrol::newAccountLogin);
    EXPECT_TRUE(NetworkConnectionStatus::IsAuthencticated);
    EXPECT_EQ(record.GooglePlayId(), GamesPlatform::Instance().UserId());
    EXPECT_EQ(record.Username(), Device::UserName());
    EXPECT_EQ(record.Cash().Value(), 99) << "what was earned before signing in stays";
    EXPECT_EQ(record.Gold().Value(), 7);
    EXPECT_EQ(record.LocalKayitVersiyon(), saveNumber + 1) << "numbered before its first upload";
    EXPECT_FALSE(AppStartCrashDetection::IsCrashed());

    // Signing out keeps the name and the ids; signing in again with the same account resets nothing.
    service->CikisYap();
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(record.Username(), Device::UserName());
    EXPECT_TRUE(ServisKontrol::SignedInAnyNetwork());
    // A reset would put Database::kStarterCash here, as the test with another account shows.
    record.SetCash(99);
    service->GirisYap();
    EXPECT_EQ(signIns, 2);
    EXPECT_FALSE(ServisKontrol::newAccountLogin);
    EXPECT_EQ(record.Cash().Value(), 99);
    // Still one above the start, so a repeated sign-in with the same account doesn't number the
    // record again.
    EXPECT_EQ(record.LocalKayitVersiyon(), saveNumber + 1);
}

TEST_F(SignInFixture, AnotherAccountThanTheStoredOneCountsAsNew) {
    // An id other than the platform's marks the record as someone else's, so its cash must not
    // pass to the player who signs in now.
    record.SetGooglePlayId("someone-else");
    record.SetCash(99);
    int resets = 0;
    // Counted at the hook, since the cash alone couldn't tell one reset from two.
    RecordHooks::reportReset = [&](std::string_view) { ++resets; };

    service->Login();

    EXPECT_TRUE(ServisKontrol::newAccountLogin);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(record.GooglePlayId(), GamesPlatform::Instance().UserId());
    EXPECT_EQ(record.Cash().Value(), Database::kStarterCash);
}

TEST_F(SignInFixture, AChosenNameStaysWithItsAccountAndAnotherAccountStartsWithThePlatformName) {
    service->Login();
    record.SetUsername("Kite");
    // The next launch signs in again before the server has been asked: the login name must not return.
    service->GirisYap();
    EXPECT_EQ(record.Username(), "Kite");
    // The platform's user stays the same during the test, so changing the stored id is what makes
    // the next sign-in one with another account.
    record.SetGooglePlayId("someone-else");
    service->GirisYap();
    EXPECT_TRUE(ServisKontrol::newAccountLogin);
    EXPECT_EQ(record.Username(), Device::UserName());
}

TEST_F(SignInFixture, WithoutNetworkOrAutomaticSignInNothingChanges) {
    bool network = false;
    OnlineRequests::networkOn = [&] { return network; };
    service->Login();
    // The first Login failed for lack of network; the second has network but no automatic sign-in.
    // Two failures show that either condition is enough to refuse.
    service->AutoLogin = false;
    network = true;
    service->Login();

    EXPECT_EQ(failures, 2);
    EXPECT_EQ(signIns, 0);
    EXPECT_EQ(record.GooglePlayId(), "");
    EXPECT_FALSE(ServisKontrol::SignedInAnyNetwork());
    EXPECT_FALSE(NetworkConnectionStatus::IsAuthencticated);
}

TEST_F(SignInFixture, ASecondServiceRemovesItself) {
    // Held by a Ref because the component removes itself: the Ref then tests false, where a plain
    // reference would be left dangling.
    const Ref<ServisKontrol> second(SceneObject::Create("Second").Add<ServisKontrol>());
    test::RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ServisKontrol::Instance(), service);
}

}  // namespace
}  // namespace dravelin
