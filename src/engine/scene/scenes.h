#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace dravelin {

struct SceneRecipe {
    std::string name;
    // Its place in the game's list of scenes (0 intro, 1 main menu), or -1.
    int buildIndex = -1;
    // Creates the objects. They all come to life together when it returns.
    Action build;
    // Slow preparations, such as making meshes. A background load runs one a frame, a plain load all at once.
    std::vector<Action> warmUps = {};
};

// A loaded scene. It owns its root objects.
class Scene : public Tracked {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    std::vector<Ref<SceneObject>> Roots() const { return {roots_.begin(), roots_.end()}; }

private:
    friend class SceneObject;
    friend class Scenes;

    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    std::string name_;
    int buildIndex_;
    std::vector<SceneObject*> roots_;
    bool building_ = false;
};

enum class LoadMode { Single, Additive };

struct SceneLoad {
    // Rises to kPreparedProgress while the scene is prepared, and is 1 once it is in place.
    float progress = 0;
    bool isDone = false;
    // While this is false, a prepared scene waits.
    bool allowActivation = true;

    static constexpr float kPreparedProgress = 0.9f;
};

class Scenes {
public:
    static void Register(SceneRecipe recipe);
    static bool Exists(std::string_view name);
    // The name of the scene of that build index; empty when there is none.
    static std::string NameOf(int buildIndex);

    // The scene is put in place at the end of this frame. An unknown one is logged and changes nothing.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int buildIndex, LoadMode mode = LoadMode::Single);
    // Over several frames. Null for an unknown scene.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
    // At the end of this frame.
    static void Unload(std::string_view name);
    static bool IsLoading();

    // Before the first load it is an empty scene without a name.
    static Scene& Active();
    static void SetActive(Scene& scene);
    // The roots of every loaded scene, and those that survive loads.
    static std::vector<Ref<SceneObject>> AllRoots();

    // After the new scene's creation and enable steps, before its start steps.
    static inline Event<Scene&, LoadMode> Loaded;

private:
    friend class FrameLoop;
    friend class SceneObject;

    static Scene& ForNewObjects();
    static Scene& Surviving();
    static void AdvanceLoads();
    static void PutInPlace(const SceneRecipe& recipe, LoadMode mode);
    static void Remove(const std::vector<Scene*>& scenes);
    static void RemoveAll();
};

}  // namespace dravelin
