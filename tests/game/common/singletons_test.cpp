/*
 * Compares the rules by which the singleton bases choose, keep and replace their one instance.
 * Some go by the order of construction, others by the order of the creation step, and some also
 * survive scene loads. The tests tell these moments apart by adding components to inactive
 * objects, which constructs them but holds back their creation step. A surplus instance is first
 * marked as doomed and is gone after the next frame, so tests hold Refs to whatever may vanish.
 */
#include "engine/scene/lookup.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "game/common/kq_singleton_behaviour.h"
#include "game/common/multiple_behaviour.h"
#include "game/common/persist_across_scenes.h"
#include "game/common/persistent_singleton.h"
#include "game/common/singleton.h"
#include "game/common/singleton_asset.h"
#include "game/common/singleton_behaviour.h"
#include "support/harness.h"

namespace dravelin {
namespace {

struct Garage : SingletonBehaviour<Garage> {
    bool ranAfterBaseStep = false;

protected:
    void OnCreate() override {
        // The base step may doom this object but still returns here, so code in a derived step
        // runs for a duplicate too. The flag makes that visible.
        SingletonBehaviour::OnCreate();
        ranAfterBaseStep = true;
    }
};

struct Ads : KQSingletonBehaviour<Ads> {};
struct Fuel : KQSingletonBehaviourPersistent<Fuel> {};
struct Music : PersistentSingleton<Music> {};
struct Tile : MultipleBehaviour<Tile> {};
struct Marker : Component {};

// Made on an inactive object, so that its construction and its creation step can be ordered apart.
template <class T>
T& Dormant(const char* name) {
    SceneObject& object = SceneObject::Create(name);
    object.SetActive(false);
    return object.Add<T>();
}

// The recipe runs as part of the load, and two frames let the load finish before this returns.
// Recipes can therefore capture a test's local variables by reference.
void LoadScene(const std::string& name, std::function<void()> build) {
    Scenes::Register({name, -1, std::move(build)});
    Scenes::Load(name);
    test::RunFrames(2);
}

TEST(SingletonBehaviour, TheLastConstructedStaysWhateverOrderTheirCreationStepsRunIn) {
    // Both orders of activation must give the same survivor. When the later one went first, its
    // second SetActive(true) below changes nothing.
    for (const bool laterCreatedFirst : {false, true}) {
        Garage& earlier = Dormant<Garage>("Earlier");
        Garage& later = Dormant<Garage>("Later");
        // One of the two is about to be destroyed, so the checks go through Refs that turn empty
        // and not through the references.
        const Ref<Garage> earlierRef(earlier), laterRef(later);
        if (laterCreatedFirst) later.Object().SetActive(true);
        earlier.Object().SetActive(true);
        later.Object().SetActive(true);
        test::RunFrames(1);

        EXPECT_FALSE(earlierRef) << laterCreatedFirst;
        ASSERT_TRUE(laterRef);
        EXPECT_EQ(Garage::Instance(), laterRef);
        // Removes the survivor so that the second round starts without a registered instance.
        laterRef->Object().Destroy();
        test::RunFrames(1);
    }
}

TEST(SingletonBehaviour, ADuplicateStillRunsTheCodeAfterTheBaseStep) {
    Garage& duplicate = Dormant<Garage>("Duplicate");
    // Kept is constructed after Duplicate and takes over the registration. When Duplicate's
    // creation step runs, it finds another instance registered and dooms its own object.
    SceneObject::Create("Kept").Add<Garage>();
    duplicate.Object().SetActive(true);
    EXPECT_TRUE(duplicate.ranAfterBaseStep);
    EXPECT_TRUE(duplicate.Object().IsDoomed());
}

TEST(SingletonBehaviour, InstanceLooksUpTheFirstActiveOneOnlyWhenTheRegistrationIsGone) {
    EXPECT_FALSE(Garage::Instance());

    // Hidden is constructed first but stays inactive, so the later lookup has to pass over it and
    // find Older.
    Garage& hidden = Dormant<Garage>("Hidden");
    Garage& older = SceneObject::Create("Older").Add<Garage>();
    Garage& newer = SceneObject::Create("Newer").Add<Garage>();
    const Ref<Garage> olderRef(older);
    EXPECT_EQ(Garage::Instance(), &newer);
    EXPECT_FALSE(older.Object().IsDoomed()) << "an older live instance only loses the registration";

    newer.Object().Destroy();
    test::RunFrames(1);
    EXPECT_EQ(Garage::Instance(), olderRef);

    olderRef->Object().Destroy();
    test::RunFrames(1);
    EXPECT_FALSE(Garage::Instance()) << "an inactive component is not found";
    hidden.Object().SetActive(true);
    // Once its object is active, Hidden can be found again, although it was constructed before
    // both of the others.
    EXPECT_EQ(Garage::Instance(), &hidden);
}

TEST(KQSingletonBehaviour, TheFirstCreatedWinsAndInstanceIsNoneBefore) {
    // The component exists but its creation step has not run, so there is no instance yet. Here
    // construction alone does not register, unlike with Garage.
    Ads& first = Dormant<Ads>("First");
    EXPECT_FALSE(Ads::Instance());
    first.Object().SetActive(true);
    Ads& second = SceneObject::Create("Second").Add<Ads>();
    EXPECT_TRUE(second.Object().IsDoomed());
    test::RunFrames(1);
    EXPECT_EQ(Ads::Instance(), &first);
}

TEST(KQSingletonBehaviourPersistent, TheFirstOfTheRunStaysThroughLaterScenes) {
    // Both scenes use the same recipe, so loading the second one creates a rival that has to give
    // way to the instance kept from the first.
    const auto withFuelService = [] { SceneObject::Create("Fuel Service").Add<Fuel>(); };
    LoadScene("Menu", withFuelService);
    const Ref<Fuel> first = Fuel::Instance();
    ASSERT_TRUE(first);

    LoadScene("Race", withFuelService);
    EXPECT_EQ(Fuel::Instance(), first);
    EXPECT_EQ(FindAll<Fuel>().size(), 1u);

    // Destroying the kept instance gives up its claim, so the one created by the next scene can
    // take its place.
    first->Object().Destroy();
    test::RunFrames(1);
    LoadScene("Menu again", withFuelService);
    EXPECT_TRUE(Fuel::Instance());
    EXPECT_NE(Fuel::Instance(), first);
}

TEST(PersistentSingleton, MakesAnObjectNamedAfterItsTypeAndKeepsItThroughLoads) {
    Music& music = Music::Instance();
    EXPECT_EQ(music.Object().Name(), "Music");
    EXPECT_EQ(&Music::Instance(), &music);
    const Ref<Music> kept(music);
    LoadScene("Menu", [] {});
    EXPECT_EQ(&Music::Instance(), kept.Get());
}

TEST(PersistAcrossScenes, OnlyTheFirstCarrierInTheWholeGameSurvives) {
    Ref<SceneObject> keeper, sameScene, nextScene;
    LoadScene("One", [&] {
        SceneObject& holder = SceneObject::Create("Holder");
        // The keeper starts as a child, so surviving also requires leaving its parent, which
        // belongs to the scene.
        keeper = holder.AddChild("Keeper");
        keeper->Add<PersistAcrossScenes>();
        sameScene = SceneObject::Create("Other");
        sameScene->Add<Marker>();
        sameScene->Add<PersistAcrossScenes>();
    });
    ASSERT_TRUE(keeper);
    EXPECT_FALSE(keeper->Parent()) << "moved to the root";
    // The whole second object goes, together with its unrelated Marker component, and not just the
    // surplus persistence component.
    EXPECT_FALSE(sameScene);

    LoadScene("Two", [&] {
        nextScene = SceneObject::Create("Next");
        nextScene->Add<PersistAcrossScenes>();
    });
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(nextScene);
}

TEST(MultipleBehaviour, InstancesAreTheLiveOnesInTheOrderOfCreation) {
    Tile& a = SceneObject::Create("A").Add<Tile>();
    Tile& b = SceneObject::Create("B").Add<Tile>();
    Tile& c = SceneObject::Create("C").Add<Tile>();
    b.Object().Destroy();
    test::RunFrames(1);
    // Destroying B closes the gap without changing the order of the others.
    EXPECT_EQ(Tile::Instances(), (std::vector<Ref<Tile>>{&a, &c}));
}

struct Catalogue : Singleton<Catalogue> {
    // Counts constructions and is never lowered. Instance makes the first, the local object is the
    // second, and the call after the block makes the third, because the local one's registration
    // ended with it.
    static inline int made = 0;
    Catalogue() { ++made; }
};

TEST(Singleton, InstanceMakesOneOnlyWhenNoneIsRegistered) {
    Catalogue& made = Catalogue::Instance();
    EXPECT_EQ(&Catalogue::Instance(), &made);
    {
        Catalogue newer;
        EXPECT_EQ(&Catalogue::Instance(), &newer);
    }
    Catalogue& again = Catalogue::Instance();
    EXPECT_EQ(Catalogue::made, 3);
    EXPECT_EQ(&Catalogue::Instance(), &again);
}

struct Settings : SingletonAsset<Settings> {};

TEST(SingletonAsset, IsTheFirstMadeAssetOfItsType) {
    Resources::Register<Settings>("Driving Settings", [] { return std::make_shared<Settings>(); });
    // Registering a factory makes nothing, and Instance does not load by itself. The asset becomes
    // the instance when the Load below makes it.
    EXPECT_FALSE(Settings::Instance());
    const std::shared_ptr<Settings> loaded = Resources::Load<Settings>("Driving Settings");
    ASSERT_TRUE(Settings::Instance());
    EXPECT_EQ(Settings::Instance(), loaded);
}

}  // namespace
}  // namespace dravelin
