/*
 * Keeps the registered recipes and the loaded scenes, and carries out load and unload requests at
 * one point of the frame. Load and Unload queue a Change and LoadInBackground queues a separate
 * entry; no request touches a scene until AdvanceLoads takes it up. That works through the changes
 * in order, then moves the first background load one step on. Both kinds of load end in
 * PutInPlace, which clears the old scenes through Remove for a Single load, runs the recipe and
 * only then wakes the new objects.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/destruction.h"

namespace dravelin {
namespace {

// Destruction steps may make objects in the scene that is going; after this many rounds the rest go without steps.
constexpr int kMaxRemovalRounds = 4;

// The recipe is a copy taken when the load was asked for, so registering another one under the
// same name afterwards does not alter a queued load.
struct Change {
    enum class Kind { Load, Unload } kind;
    SceneRecipe recipe;  // For a load.
    std::string name;    // For an unload.
    LoadMode mode = LoadMode::Single;
};

struct BackgroundLoad {
    SceneRecipe recipe;
    LoadMode mode;
    std::shared_ptr<SceneLoad> load;
    std::size_t warmedUp = 0;
    bool prepared = false;
};

// `active` and `building` own nothing, and `building` is null except while a recipe runs. The
// scenes sit behind unique_ptr, so a Scene& stays valid when `loaded` grows.
struct World {
    std::vector<SceneRecipe> recipes;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> surviving;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<Change> changes;
    // One advances at a time, in the order asked.
    std::deque<BackgroundLoad> background;
};

World& Current() {
    // Never freed: what it holds is tracked, and the table of tracked objects may already be gone at exit.
    static World& world = *new World;
    return world;
}

std::optional<SceneRecipe> RecipeWhere(const auto& matches) {
    const auto& recipes = Current().recipes;
    const auto found = std::find_if(recipes.begin(), recipes.end(), matches);
    if (found == recipes.end()) return std::nullopt;
    return *found;
}

std::optional<SceneRecipe> RecipeNamed(std::string_view name) {
    auto recipe = RecipeWhere([&](const SceneRecipe& candidate) { return candidate.name == name; });
    if (!recipe) Log::Error("There is no scene named \"{}\"", name);
    return recipe;
}

void Append(std::vector<Ref<SceneObject>>& roots, const Scene& scene) {
    const auto more = scene.Roots();
    roots.insert(roots.end(), more.begin(), more.end());
}

// Runs one warm-up of a background load, or puts it in place once it is prepared and allowed to be. True when it is.
bool Advance(BackgroundLoad& entry) {
    SceneLoad& load = *entry.load;
    if (!entry.prepared) {
        const auto& warmUps = entry.recipe.warmUps;
        // The count goes up before the warm-up runs, so one that fails is passed over rather than
        // tried again on the next turn.
        if (entry.warmedUp < warmUps.size()) Guarded("scene warm-up", warmUps[entry.warmedUp++]);
        entry.prepared = entry.warmedUp == warmUps.size();
        // With four warm-ups the first gives 0.9 * 1 / 4 = 0.225 and the last 0.9. An entry
        // without warm-ups is prepared on its first turn, and testing `prepared` here keeps it
        // from dividing by zero. This turn still returns false, so the scene goes in on the next
        // call at the earliest.
        load.progress = entry.prepared ? SceneLoad::kPreparedProgress
                                       : SceneLoad::kPreparedProgress * static_cast<float>(entry.warmedUp) /
                                             static_cast<float>(warmUps.size());
        return false;
    }
    return load.allowActivation;
}

}  // namespace

void Scenes::Register(SceneRecipe recipe) {
    auto& recipes = Current().recipes;
    const auto found = std::find_if(recipes.begin(), recipes.end(),
                                    [&](const SceneRecipe& existing) { return existing.name == recipe.name; });
    if (found != recipes.end()) {
        *found = std::move(recipe);
    } else {
        recipes.push_back(std::move(recipe));
    }
}

bool Scenes::Exists(std::string_view name) {
    return RecipeWhere([&](const SceneRecipe& recipe) { return recipe.name == name; }).has_value();
}

std::string Scenes::NameOf(int buildIndex) {
    const auto recipe = RecipeWhere([&](const SceneRecipe& candidate) { return candidate.buildIndex == buildIndex; });
    return recipe ? recipe->name : std::string();
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    if (auto recipe = RecipeNamed(name))
        Current().changes.push_back({Change::Kind::Load, std::move(*recipe), {}, mode});
}

void Scenes::Load(int buildIndex, LoadMode mode) {
    auto recipe = RecipeWhere([&](const SceneRecipe& candidate) { return candidate.buildIndex == buildIndex; });
    if (!recipe) {
        Log::Error("There is no scene of build index {}", buildIndex);
        return;
    }
    Current().changes.push_back({Change::Kind::Load, std::move(*recipe), {}, mode});
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, LoadMode mode) {
    auto recipe = RecipeNamed(name);
    if (!recipe) return nullptr;
    auto load = std::make_shared<SceneLoad>();
    Current().background.push_back({std::move(*recipe), mode, load});
    return load;
}

// The name is looked up only when the change is carried out, so a scene whose load was queued
// earlier in the same frame can be unloaded too.
void Scenes::Unload(std::string_view name) {
    Current().changes.push_back({Change::Kind::Unload, {}, std::string(name)});
}

bool Scenes::IsLoading() {
    const World& world = Current();
    return !world.background.empty() ||
           std::any_of(world.changes.begin(), world.changes.end(),
                       [](const Change& change) { return change.kind == Change::Kind::Load; });
}

Scene& Scenes::Active() {
    World& world = Current();
    if (!world.active) {
        world.loaded.push_back(std::unique_ptr<Scene>(new Scene({}, -1)));
        world.active = world.loaded.back().get();
    }
    return *world.active;
}

void Scenes::SetActive(Scene& scene) {
    Current().active = &scene;
}

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& scene : Current().loaded) Append(roots, *scene);
    if (const auto& surviving = Current().surviving) Append(roots, *surviving);
    return roots;
}

Scene& Scenes::ForNewObjects() {
    Scene* building = Current().building;
    return building ? *building : Active();
}

// Kept out of `loaded`, so a Single load does not remove it, and AllRoots and RemoveAll have to
// add it themselves.
Scene& Scenes::Surviving() {
    auto& surviving = Current().surviving;
    if (!surviving) surviving.reset(new Scene("Surviving", -1));
    return *surviving;
}

void Scenes::AdvanceLoads() {
    World& world = Current();
    // Loads asked for by the scenes that come in now wait for the end of the next frame.
    for (Change& change : std::exchange(world.changes, {})) {
        if (change.kind == Change::Kind::Unload) {
            const auto found = std::find_if(world.loaded.begin(), world.loaded.end(),
                                            [&](const auto& scene) { return scene->Name() == change.name; });
            if (found == world.loaded.end()) {
                Log::Warning("Cannot unload \"{}\": it is not loaded", change.name);
            } else {
                // One request removes one scene: if the same name was loaded twice additively, the
                // earlier copy goes and the other stays.
                Remove({found->get()});
            }
            continue;
        }
        for (const Action& warmUp : change.recipe.warmUps) Guarded("scene warm-up", warmUp);
        PutInPlace(change.recipe, change.mode);
    }
    if (!world.background.empty() && Advance(world.background.front())) {
        // Taken off the queue before the recipe runs, since the recipe may ask for more background
        // loads and so change the deque. `isDone` turns true only after PutInPlace, so Loaded
        // handlers still see false.
        BackgroundLoad entry = std::move(world.background.front());
        world.background.pop_front();
        PutInPlace(entry.recipe, entry.mode);
        entry.load->progress = 1;
        entry.load->isDone = true;
    }
}

void Scenes::PutInPlace(const SceneRecipe& recipe, LoadMode mode) {
    World& world = Current();
    if (mode == LoadMode::Single) {
        std::vector<Scene*> old;
        for (const auto& scene : world.loaded) old.push_back(scene.get());
        Remove(old);
        Time::MarkSceneLoad();
    }
    world.loaded.push_back(std::unique_ptr<Scene>(new Scene(recipe.name, recipe.buildIndex)));
    Scene& scene = *world.loaded.back();
    if (mode == LoadMode::Single || !world.active) world.active = &scene;

    // Built while it is not yet alive, so that every component exists before the first creation step.
    Scene* const outer = std::exchange(world.building, &scene);
    scene.building_ = true;
    if (recipe.build) Guarded("scene recipe", recipe.build);
    scene.building_ = false;
    // The creation steps below run with this restored, so roots they create go to the active
    // scene, which in an additive load may not be the new one.
    world.building = outer;

    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& root : scene.Roots()) root->UpdateActiveFlags(affected);
    SceneObject::RunActivationSteps(affected);
    Loaded.Raise(scene, mode);
}

void Scenes::Remove(const std::vector<Scene*>& scenes) {
    World& world = Current();
    for (Scene* scene : scenes) {
        // Each round works on a copy of the root list, since the list may change while roots are
        // being destroyed. The second round picks up roots made by the steps of the first, and so
        // on. What is left after the fourth is deleted directly, in a loop that ends only because
        // a deleted root leaves `roots_`.
        for (int round = 0; round < kMaxRemovalRounds && !scene->roots_.empty(); ++round) {
            Destruction::DestroyNow(std::vector<SceneObject*>(scene->roots_));
        }
        while (!scene->roots_.empty()) delete scene->roots_.back();
        // Cleared before the scene is freed below, so that `active` does not dangle.
        if (world.active == scene) world.active = nullptr;
        std::erase_if(world.loaded, [scene](const auto& loaded) { return loaded.get() == scene; });
    }
    // The earliest loaded scene takes over. When none is left `active` stays null, and the next
    // Active call makes a nameless one.
    if (!world.active && !world.loaded.empty()) world.active = world.loaded.front().get();
    ComponentRegistry::Compact();
}

void Scenes::RemoveAll() {
    World& world = Current();
    std::vector<Scene*> all;
    for (const auto& scene : world.loaded) all.push_back(scene.get());
    // The scene of the survivors is emptied, not dropped.
    if (world.surviving) all.push_back(world.surviving.get());
    Remove(all);
}

}  // namespace dravelin
