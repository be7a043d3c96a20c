#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "game/dev/cheat_panel.h"
#include "game/record/database.h"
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

}  // namespace
}  // namespace dravelin
