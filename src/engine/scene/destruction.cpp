/*
 * Collects what is to be removed and removes it at a set point of the frame, so a step can doom an
 * object that others still use. The queue calls only store references; RunQueued adds the timed
 * objects that are due and then works in rounds, since removal steps can queue more. DestroyNow
 * stops, notifies and frees whole trees.
 */
#include "engine/scene/destruction.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/component_registry.h"

namespace dravelin {
namespace {

// Removal steps may doom further objects, which then go in the same frame; a chain longer than this waits a frame.
constexpr int kMaxRoundsPerFrame = 16;

struct Doomed {
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    // With the game time at which each is due: DestroyAfter(2.5) at time 10 stores 12.5, and the
    // entry waits while the time is below that.
    std::vector<std::pair<Ref<SceneObject>, double>> timed;
};

Doomed& Queued() {
    static Doomed doomed;
    return doomed;
}

// Tells whether an outer root will already take this object along. Without the test an inner
// object would be walked and freed twice.
bool InsideAnother(const SceneObject& object, const std::vector<SceneObject*>& roots) {
    return std::any_of(roots.begin(), roots.end(),
                       [&](const SceneObject* root) { return root != &object && object.IsInside(*root); });
}

void DoomTimedOut() {
    const double now = Time::Now();
    std::erase_if(Queued().timed, [now](const auto& entry) {
        if (!entry.first) return true;
        if (entry.second > now) return false;
        // Destroy adds to the objects list and leaves the timed one alone, so the list being
        // filtered does not change underneath.
        entry.first->Destroy();
        return true;
    });
}

}  // namespace

void Destruction::Queue(SceneObject& object) {
    Queued().objects.push_back(&object);
}

void Destruction::Queue(Component& component) {
    Queued().components.push_back(&component);
}

void Destruction::QueueAfter(SceneObject& object, double gameTime) {
    Queued().timed.emplace_back(&object, gameTime);
}

void Destruction::RunQueued() {
    DoomTimedOut();
    Doomed& doomed = Queued();
    if (doomed.objects.empty() && doomed.components.empty()) return;
    for (int round = 0; round < kMaxRoundsPerFrame; ++round) {
        if (doomed.objects.empty() && doomed.components.empty()) break;
        // Both lists are taken out first, because the removal steps add to them while this round
        // walks its own batch.
        const auto objects = std::exchange(doomed.objects, {});
        const auto components = std::exchange(doomed.components, {});

        std::vector<SceneObject*> roots;
        for (const Ref<SceneObject>& object : objects) {
            if (object) roots.push_back(object);
        }
        DestroyNow(roots);

        for (const Ref<Component>& component : components) {
            if (!component) continue;
            component->Finish();
            SceneObject& owner = component->Object();
            const auto found = std::find_if(owner.components_.begin(), owner.components_.end(),
                                            [&](const auto& owned) { return owned.get() == component.Get(); });
            if (found == owner.components_.end()) continue;
            // Moved out before the erase, so the component's destructor runs at the end of this
            // pass, when the owner's list is in order again.
            const std::unique_ptr<Component> removed = std::move(*found);
            owner.components_.erase(found);
        }
    }
    ComponentRegistry::Compact();
}

void Destruction::DestroyNow(const std::vector<SceneObject*>& roots) {
    std::vector<Ref<SceneObject>> trees;
    std::vector<Ref<Component>> components;
    for (SceneObject* root : roots) {
        if (InsideAnother(*root, roots)) continue;
        trees.push_back(root);
        for (const Ref<SceneObject>& object : root->Tree(Search::WithInactive)) {
            object->doomed_ = true;
            for (const auto& component : object->components_) components.push_back(component.get());
        }
    }
    // Every component of the trees stops before any of them hears that it is destroyed.
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        component->finished_ = true;
        component->RefreshRunning();
    }
    // Finish finds these components already stopped, so it goes on to their routines, timed calls
    // and OnDestroy.
    for (const Ref<Component>& component : components) {
        if (component) component->Finish();
    }
    // Deleting the top of a tree is enough, since the destructor deletes the children.
    for (const Ref<SceneObject>& tree : trees) delete tree.Get();
}

}  // namespace dravelin
