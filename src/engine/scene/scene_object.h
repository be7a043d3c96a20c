#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace dravelin {

class Scene;
class Template;

// Whether a lookup also looks at objects that are not active in the scene.
enum class Search { ActiveOnly, WithInactive };

// A named node of a scene. It owns its children and its components.
class SceneObject final : public Tracked, public Transform {
public:
    // A root of the active scene, or of the scene whose recipe is running.
    static SceneObject& Create(std::string name);
    // The first active object of that name, in any loaded scene.
    static Ref<SceneObject> Find(std::string_view name);

    SceneObject& AddChild(std::string name, Vec3 localPosition = {});

    // On an active object the creation and enable steps run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // 0..31; see layers.h.
    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // Grows whenever an object's layer changes.
    static std::uint64_t LayerChanges() { return layerChanges_; }

    // The object's own flag.
    bool IsActiveSelf() const { return activeSelf_; }
    // Its own flag and those of all its ancestors.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return static_cast<SceneObject*>(parent_); }
    SceneObject& Root();
    // Null makes it a root.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Throws when there is no such child.
    SceneObject& Child(int index) const { return *static_cast<SceneObject*>(children_.at(index)); }
    // A copy, so the tree may change while the caller walks it.
    std::vector<Ref<SceneObject>> Children() const;
    // A direct child, or a path such as "Body/Door"; inactive ones too.
    Ref<SceneObject> FindChild(std::string_view path) const;
    // True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // This object and all below it, parents first.
    std::vector<Ref<SceneObject>> Tree(Search search = Search::ActiveOnly);

    using Test = bool (*)(const Component*);
    // The answer of `cast`, which tells whether a component is of `type`, remembered by the component's class: a cast
    // walks the classes and compares their names, which costs far more than the lookup in trees searched every frame.
    static bool IsOf(const Component& component, const std::type_info& type, Test cast);

    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FirstOwn(&Is<T>));
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These three begin with the object itself, whether it is active or not. "Active" here means active relative to
    // it, so they also work inside a recipe.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FirstBelow(&Is<T>, search));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Component*> found;
        CollectBelow(&Is<T>, search, found);
        std::vector<Ref<T>> typed;
        for (Component* component : found) typed.push_back(static_cast<T*>(component));
        return typed;
    }

    template <class T>
    Ref<T> GetInParent() const {
        return static_cast<T*>(FirstAbove(&Is<T>));
    }

    // For systems that look for an interface among the components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls OnMessage on every component of this object, if it is active.
    void SendMessage(std::string_view name);
    // The same for this object and every active one below it.
    void BroadcastMessage(std::string_view name);

    // Takes effect at the end of the frame. Components that have not begun to run by then never do.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    // Destroy was called on it or on an ancestor.
    bool IsDoomed() const;

    // The root of this tree then stays through scene loads.
    void SurviveSceneLoads();
    Scene& GetScene();

    // What it was built from; null unless it is the root of an instantiated template.
    const std::shared_ptr<const Template>& Recipe() const { return recipe_; }

private:
    friend class Component;
    friend class Destruction;
    friend class Scene;
    friend class Scenes;
    friend class Template;

    template <class T>
    static bool Is(const Component* component) {
        return IsOf(*component, typeid(T),
                    [](const Component* tested) { return dynamic_cast<const T*>(tested) != nullptr; });
    }

    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    ~SceneObject() override;

    Component& Adopt(std::unique_ptr<Component> component);
    Component* FirstOwn(Test test) const;
    Component* FirstBelow(Test test, Search search) const;
    Component* FirstAbove(Test test) const;
    void CollectBelow(Test test, Search search, std::vector<Component*>& found) const;

    void MoveToScene(Scene* scene);
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    static void RunActivationSteps(const std::vector<Ref<Component>>& affected);

    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Template> recipe_;
    Scene* scene_ = nullptr;  // Set on roots only.
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
};

}  // namespace dravelin
