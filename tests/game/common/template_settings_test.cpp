/*
 * Checks the shared services used by the template code: the coin balance and ownership flags in
 * the plain preferences, sound sources created at run time, the settings asset, and the holder of
 * interface references. The preference tests read the raw keys as well as the interface, so the
 * stored names are fixed here too. Tests of lifetime step time or drop their pointers and then see
 * what is left.
 */
#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/resources.h"
#include "game/common/create_audio_source.h"
#include "game/common/roadwisp_properties.h"
#include "game/common/ui_manager_refferences.h"
#include "game/common/zd_api.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(ZD_API, CountsCoinsInThePlainPreferencesAndTellsListeners) {
    EXPECT_EQ(ZD_API::GetCurrency(), 0);
    ZD_API::AddCurrency(250);  // Nobody listens yet.
    int told = 0;
    ZD_API::OnPlayerCoinsChanged.Subscribe([&] { ++told; });
    // 250 - 300 gives -50: the balance has no floor at zero. The listener subscribed after the
    // first change, so it is told once.
    ZD_API::AddCurrency(-300);
    EXPECT_EQ(ZD_API::GetCurrency(), -50);
    EXPECT_EQ(PlainPrefs().GetInt("Currency"), -50);
    EXPECT_EQ(told, 1);
    // Ten below the largest int, adding 1000000 would overflow, so the sum has to stop at the
    // maximum.
    PlainPrefs().SetInt("Currency", std::numeric_limits<int>::max() - 10);
    ZD_API::AddCurrency(1000000);
    EXPECT_EQ(ZD_API::GetCurrency(), std::numeric_limits<int>::max()) << "a huge balance does not turn negative";

    const std::vector<TemplatePtr> cars{Template::Make("Skala", [](SceneObject&) {}),
                                        Template::Make("Vento", [](SceneObject&) {})};
    // The key is the car's name followed by Owned, so index 1 writes VentoOwned. Index 2 lies past
    // the end of the two cars and must be ignored.
    ZD_API::UnlockVehice(cars, 1);
    ZD_API::UnlockVehice(cars, 2);
    EXPECT_EQ(PlainPrefs().GetInt("VentoOwned"), 1);
    EXPECT_FALSE(PlainPrefs().HasKey("SkalaOwned"));
}

TEST(ZD_CreateAudioSource, OneContainerHoldsEverySoundOfAnObject) {
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({4, 0, 30});
    const AudioClipPtr clip = AudioClip::FromWave("Horn", 2, [](double) { return 0.0f; });

    // With a largest distance of 0 the horn plays flat, at blend 0, while the siren's 50 makes it
    // fully spatial. The last three flags are loop, play at once, and destroy after the clip's
    // length.
    AudioSource& flat = ZD_CreateAudioSource::NewAudioSource(car, "Horn", 0, 0, 0.8f, clip, true, true, false);
    AudioSource& placed = ZD_CreateAudioSource::NewAudioSource(car, "Siren", 0, 50, 1, clip, false, false, true);
    ASSERT_EQ(car.ChildCount(), 1);
    SceneObject& container = car.Child(0);
    EXPECT_EQ(container.Name(), "All Audio Sources");
    EXPECT_EQ(container.ChildCount(), 2);
    EXPECT_EQ(placed.Object().Position(), car.Position());

    EXPECT_EQ(flat.spatialBlend, 0);
    EXPECT_EQ(placed.spatialBlend, 1);
    EXPECT_EQ(flat.dopplerLevel, 0.5f);
    EXPECT_TRUE(flat.loop && flat.IsPlaying() && flat.playOnEnable);
    EXPECT_FALSE(placed.IsPlaying() || placed.playOnEnable);
    EXPECT_EQ(flat.volume, 0.8f);
    EXPECT_EQ(placed.maxDistance, 50);

    // Gone after the clip's length although it never played.
    const Ref<SceneObject> siren(placed.Object());
    // The clip lasts 2 s, so the siren is still there at 1.9 s and gone at 2.1 s. The horn was
    // made without the last flag and stays as the container's one child.
    test::RunSeconds(1.9);
    EXPECT_TRUE(siren);
    test::RunSeconds(0.2);
    EXPECT_FALSE(siren);
    EXPECT_EQ(container.ChildCount(), 1);
}

TEST(ZD_RoadwispProperties, IsLoadedOnceByNameAndAgainOnceLetGo) {
    EXPECT_FALSE(ZD_RoadwispProperties::Instance()) << "none while content offers none";
    int made = 0;
    Resources::Register<const ZD_RoadwispProperties>("ZD_RoadwispProperties", [&] {
        ++made;
        auto settings = std::make_shared<ZD_RoadwispProperties>();
        settings->_minimumSpeedForGainScore = 60;
        return std::shared_ptr<const ZD_RoadwispProperties>(settings);
    });
    auto first = ZD_RoadwispProperties::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->_minimumSpeedForGainScore, 60);
    EXPECT_EQ(ZD_RoadwispProperties::Instance(), first);
    EXPECT_EQ(made, 1);

    // Release gives up the cache's hold, but first still owns the settings. The next call must
    // find that same object instead of making a second one.
    Resources::Release(first.get());
    EXPECT_EQ(ZD_RoadwispProperties::Instance(), first) << "kept while a reader still holds it";
    EXPECT_EQ(made, 1);
    // Kept for the failure message, which prints the address without reading through it. The count
    // is the proof of a new object, since a new one may be placed at the old address.
    const ZD_RoadwispProperties* old = first.get();
    first.reset();
    EXPECT_TRUE(ZD_RoadwispProperties::Instance());
    EXPECT_EQ(made, 2) << old;
}

TEST(UIManagerRefferences, ASecondLosesOnlyItsComponent) {
    SceneObject& first = SceneObject::Create("Icons");
    UIManagerRefferences& kept = first.Add<UIManagerRefferences>();
    SceneObject& second = SceneObject::Create("More Icons");
    const Ref<UIManagerRefferences> extra = &second.Add<UIManagerRefferences>();
    // The surplus component is gone after one frame, while its object stays. This differs from the
    // singleton bases that doom the whole object, so other components on it are kept.
    test::RunFrames(1);
    EXPECT_EQ(UIManagerRefferences::Instance(), &kept);
    EXPECT_FALSE(extra);
    EXPECT_FALSE(second.IsDoomed());
}

}  // namespace
}  // namespace dravelin
