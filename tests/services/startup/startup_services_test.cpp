/*
 * Checks how the push and analytics services start from components placed in a scene, including
 * what is logged when they cannot. Each component does its work while frames run, so a test adds
 * it, runs two frames and then looks at the service. The services are shared instances, so a later
 * step in a test starts from the state the earlier one left.
 */
#include "engine/scene/scene_object.h"
#include "game/front/intro.h"
#include "game/front/push_notification.h"
#include "services/analytics/analytics_service.h"
#include "services/push/push_service.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(PushService, TakesOnlyAnIdOfTheRightForm) {
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {PushNotification::kDefaultAppId, true},
        {"6F1D2C84-93A7-4E5B-B0C2-5D8E7A41F3B9", true},
        {"6f1d2c84-93a7-4e5b-b0c2-5d8e7a41f3b", false},    // One short.
        {"6f1d2c84-93a7-4e5b-b0c2-5d8e7a41f3b9a", false},  // One long.
        {"6f1d2c84093a7-4e5b-b0c2-5d8e7a41f3b9", false},   // A digit where a hyphen goes.
        {"6f1d2c84-93a7-4e5b-b0c2-5d8e7a41f3bz", false},   // Not hexadecimal.
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PushService::IsAppId(c.id), c.valid) << c.id;
}

TEST(PushService, TheStartUpLogsAFailureAndTheGameGoesOn) {
    test::LogCapture log;
    // The id is replaced before any frame runs, so the start already sees the bad one. A count of
    // one below also means that the failure is not logged again on the second frame.
    SceneObject::Create("Bad").Add<PushNotification>().appId = "not an id";
    test::RunFrames(2);
    EXPECT_FALSE(PushService::Instance().IsInitialized());
    EXPECT_EQ(log.Count("Push notifications could not start"), 1);

    // This one keeps its default id, which shows that the earlier failure does not block a later
    // start.
    SceneObject::Create("Good").Add<PushNotification>();
    test::RunFrames(2);
    EXPECT_TRUE(PushService::Instance().IsInitialized());
    EXPECT_EQ(PushService::Instance().AppId(), PushNotification::kDefaultAppId);
}

TEST(AnalyticsService, TheIntroKeepsTheServiceOnlyWhenItsCheckSucceeds) {
    test::LogCapture log;
    AnalyticsService::DefaultInstance().SetDisabled(true);
    Intro& refused = SceneObject::Create("Refused").Add<Intro>();
    test::RunFrames(2);
    EXPECT_EQ(refused.app, nullptr);
    EXPECT_EQ(log.Count("Could not resolve all analytics dependencies: UnavailableDisabled"), 1);

    // The first Intro has already run its check, so a new one is needed to see the service
    // enabled.
    AnalyticsService::DefaultInstance().SetDisabled(false);
    Intro& accepted = SceneObject::Create("Accepted").Add<Intro>();
    test::RunFrames(2);
    EXPECT_EQ(accepted.app, &AnalyticsService::DefaultInstance());
    EXPECT_EQ(AnalyticsService::DefaultInstance().Status(), AnalyticsService::DependencyStatus::Available);
}

}  // namespace
}  // namespace dravelin
