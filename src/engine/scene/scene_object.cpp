/*
 * Keeps the tree of scene objects: an object owns its components and deletes its children, and a
 * root is listed by its scene. Changes of parent, scene or active state lead to RefreshActive,
 * which settles the flags of the whole subtree before it runs any component's step. Destroying an
 * object only marks and queues it; Destruction does the rest.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/destruction.h"
#include "engine/scene/scenes.h"

namespace dravelin {
namespace {

std::uint64_t lastSerial = 0;

// An inactive object hides everything below it. An object is compared before its children, and the
// first match in sibling order wins.
SceneObject* FindActive(SceneObject& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    if (object.Name() == name) return &object;
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (SceneObject* found = FindActive(object.Child(index), name)) return found;
    }
    return nullptr;
}

// The starting object is listed even when it is inactive; the search filters only what lies below
// it.
void AddTree(SceneObject& object, Search search, std::vector<Ref<SceneObject>>& tree) {
    tree.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        if (search == Search::WithInactive || child.IsActiveSelf()) AddTree(child, search, tree);
    }
}

template <class List>
void MoveWithin(List& list, int from, int to) {
    // The target counts places after the removal: in A B C D, moving 0 to 2 gives B C A D. A
    // target of 9 is clamped to 3, the last place.
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    const auto moved = list[from];
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, moved);
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
    // No smart pointer holds the object. Its scene lists a plain pointer, and it lives until
    // Destruction or its parent's destructor deletes it.
    auto* object = new SceneObject(std::move(name));
    object->MoveToScene(&Scenes::ForNewObjects());
    return *object;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (SceneObject* found = FindActive(*root, name)) return found;
    }
    return nullptr;
}

SceneObject::~SceneObject() {
    // The list is taken out and each child's parent_ cleared before the delete, so that the
    // child's own destructor does not detach itself from a list that is being walked.
    const std::vector<Transform*> children = std::move(children_);
    children_.clear();
    for (Transform* child : children) {
        auto* object = static_cast<SceneObject*>(child);
        object->parent_ = nullptr;
        delete object;
    }
    components_.clear();
    if (parent_) Attach(nullptr, false);
    if (scene_) std::erase(scene_->roots_, this);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    auto* child = new SceneObject(std::move(name));
    child->Attach(this, false);
    child->SetLocalPosition(localPosition);
    // There are no components yet, so this only sets the active flag; their steps run when Adopt
    // adds them.
    child->RefreshActive();
    return *child;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->parent_) object = static_cast<SceneObject*>(object->parent_);
    return *object;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // IsInside counts the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsInside(*this)) throw std::invalid_argument("An object cannot move below itself: " + name_);
    // Looked up before the move, because a child has no scene_ of its own and finds it through its
    // root. An object that becomes a root thus stays in the scene it was in.
    Scene& home = GetScene();
    if (scene_) {
        std::erase(scene_->roots_, this);
        scene_ = nullptr;
    }
    Attach(parent, keepWorldPose);
    if (!parent) {
        scene_ = &home;
        home.roots_.push_back(this);
    }
    RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (Transform* child : children_) children.push_back(static_cast<SceneObject*>(child));
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const SceneObject* object = this;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // For "Arm/Hand" the first pass looks for "Arm" and leaves "Hand"; the second leaves
        // nothing and ends the loop. Of siblings with the same name only the first is followed,
        // and inactive ones count.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto found = std::find_if(object->children_.begin(), object->children_.end(), [&](Transform* child) {
            return static_cast<SceneObject*>(child)->name_ == name;
        });
        object = found == object->children_.end() ? nullptr : static_cast<SceneObject*>(*found);
    }
    // An empty path never leaves the starting object, which counts as nothing found.
    return object == this ? nullptr : const_cast<SceneObject*>(object);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    for (const Transform* object = this; object; object = static_cast<const SceneObject*>(object)->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

int SceneObject::SiblingIndex() const {
    if (parent_) {
        const auto& siblings = static_cast<const SceneObject*>(parent_)->children_;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const auto& roots = scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const int current = SiblingIndex();
    if (parent_) {
        MoveWithin(static_cast<SceneObject*>(parent_)->children_, current, index);
    } else {
        MoveWithin(scene_->roots_, current, index);
    }
}

std::vector<Ref<SceneObject>> SceneObject::Tree(Search search) {
    std::vector<Ref<SceneObject>> tree;
    AddTree(*this, search, tree);
    return tree;
}

void SceneObject::SendMessage(std::string_view name) {
    if (!active_) return;
    // Copied first, because a handler may add components to this object or cause some to be freed.
    // Disabled components hear the message too.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : components_) listeners.push_back(component.get());
    for (const Ref<Component>& listener : listeners) {
        if (listener) Guarded("OnMessage", [&] { listener->OnMessage(name); });
    }
}

void SceneObject::BroadcastMessage(std::string_view name) {
    if (!active_) return;
    for (const Ref<SceneObject>& object : Tree(Search::ActiveOnly)) {
        // SendMessage checks the active flag again, so an object that an earlier listener switched
        // off is passed over.
        if (object) object->SendMessage(name);
    }
}

void SceneObject::Destroy() {
    if (doomed_) return;
    doomed_ = true;
    Destruction::Queue(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    // The object is not doomed yet: it goes on as usual until RunQueued finds its time reached and
    // calls Destroy.
    Destruction::QueueAfter(*this, Time::Now() + gameSeconds);
}

// A doomed ancestor counts. Destroy marks just the top object, and this walk is what stops the
// steps of everything below it in the same frame.
bool SceneObject::IsDoomed() const {
    for (const Transform* object = this; object; object = static_cast<const SceneObject*>(object)->parent_) {
        if (static_cast<const SceneObject*>(object)->doomed_) return true;
    }
    return false;
}

void SceneObject::SurviveSceneLoads() {
    // Only roots are listed by a scene, so the whole tree that this object is part of survives.
    Root().MoveToScene(&Scenes::Surviving());
}

Scene& SceneObject::GetScene() {
    return *Root().scene_;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = this;
    added.serial_ = ++lastSerial;
    components_.push_back(std::move(component));
    // The object, the serial and the registry entry are in place before any step runs, so OnCreate
    // can use Object() and be found by a lookup.
    ComponentRegistry::Add(added);
    if (active_) RunActivationSteps({&added});
    return added;
}

bool SceneObject::IsOf(const Component& component, const std::type_info& type, Test cast) {
    // A slot a pair of classes, by their addresses; a pair that meets another in its slot is cast again.
    struct Known {
        const std::type_info* of = nullptr;
        const std::type_info* as = nullptr;
        bool is = false;
    };
    constexpr std::size_t kSlots = 512;
    static std::array<Known, kSlots> known;
    const std::type_info& of = typeid(component);
    const auto address = [](const std::type_info& info) { return reinterpret_cast<std::uintptr_t>(&info); };
    // The factor makes the order of the pair matter. Addresses 0x1008 and 0x2010 shift to 513 and
    // 1026 and land in slot 33; swapped, they land in slot 63.
    Known& slot = known[((address(of) >> 3) * 31 + (address(type) >> 3)) % kSlots];
    // The cast must test for that type and nothing else, because its answer is reused for other
    // components of the same class.
    if (slot.of != &of || slot.as != &type) slot = {&of, &type, cast(&component)};
    return slot.is;
}

Component* SceneObject::FirstOwn(Test test) const {
    for (const auto& component : components_) {
        if (!component->finished_ && test(component.get())) return component.get();
    }
    return nullptr;
}

// Depth first, with the object's own components before those below. Whether the starting object is
// active is not checked, only the children's own flags.
Component* SceneObject::FirstBelow(Test test, Search search) const {
    if (Component* own = FirstOwn(test)) return own;
    for (Transform* child : children_) {
        const auto* object = static_cast<const SceneObject*>(child);
        if (search == Search::ActiveOnly && !object->activeSelf_) continue;
        if (Component* found = object->FirstBelow(test, search)) return found;
    }
    return nullptr;
}

Component* SceneObject::FirstAbove(Test test) const {
    for (const Transform* object = this; object; object = static_cast<const SceneObject*>(object)->parent_) {
        if (Component* found = static_cast<const SceneObject*>(object)->FirstOwn(test)) return found;
    }
    return nullptr;
}

// Adds to what the list already holds, in the same order in which FirstBelow searches.
void SceneObject::CollectBelow(Test test, Search search, std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (!component->finished_ && test(component.get())) found.push_back(component.get());
    }
    for (Transform* child : children_) {
        const auto* object = static_cast<const SceneObject*>(child);
        if (search == Search::WithInactive || object->activeSelf_) object->CollectBelow(test, search, found);
    }
}

// For a new object or a root: parent_ is left as it is, and a child must not have a scene_.
void SceneObject::MoveToScene(Scene* scene) {
    if (scene_) std::erase(scene_->roots_, this);
    scene_ = scene;
    scene_->roots_.push_back(this);
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    RunActivationSteps(affected);
}

void SceneObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    // A root counts as inactive while its scene is being built, so components added then wait for
    // a later refresh to create them.
    const bool above = parent_ ? static_cast<SceneObject*>(parent_)->active_ : scene_ && !scene_->building_;
    const bool active = activeSelf_ && above;
    // Ends the descent as well, since the children depend on this flag and it has not changed.
    // Switching on an object below an inactive parent therefore runs no steps.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Transform* child : children_) static_cast<SceneObject*>(child)->UpdateActiveFlags(affected);
}

void SceneObject::RunActivationSteps(const std::vector<Ref<Component>>& affected) {
    // Every component that comes to life is created before any of them is enabled.
    for (const Ref<Component>& component : affected) {
        // An earlier component's step may have freed this one, hence the test in both loops.
        if (component) component->EnsureCreated();
    }
    for (const Ref<Component>& component : affected) {
        if (!component) continue;
        component->RefreshRunning();
        // Depends on the object, not on the component: one that is merely disabled keeps its
        // routines.
        if (!component->Object().IsActive()) component->StopAllRoutines();
    }
}

}  // namespace dravelin
