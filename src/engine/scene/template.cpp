/*
 * Builds object trees by running a template's recipe on a fresh, inactive root, which is switched
 * on only once it is complete and placed. Each root remembers its template, and Copy relies on
 * that to run the same recipe again.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/resources.h"

namespace dravelin {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

TemplatePtr Template::Make(std::string name, Recipe recipe) {
    return TemplatePtr(new Template(std::move(name), std::move(recipe)));
}

TemplatePtr Template::Register(std::string name, Recipe recipe, std::string path) {
    TemplatePtr made = Make(name, std::move(recipe));
    Resources::Register<const Template>(path.empty() ? std::move(name) : std::move(path), [made] { return made; });
    return made;
}

SceneObject& Template::Build(SceneObject* parent) const {
    SceneObject& root = parent ? parent->AddChild(name_) : SceneObject::Create(name_);
    // Were the root active, each component the recipe adds would run its creation step at once,
    // before its siblings exist and before the pose is set.
    root.SetActive(false);
    root.recipe_ = shared_from_this();
    try {
        recipe_(root);
    } catch (...) {
        // Half a tree is of no use to anyone.
        root.Destroy();
        throw;
    }
    root.SetName(root.Name() + std::string(kCloneSuffix));
    return root;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& root = Build(parent);
    root.SetActive(true);
    return root;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& root = Build(parent);
    root.SetPose(position, rotation);
    root.SetActive(true);
    return root;
}

// Only pose, scale and the active flag are carried over; other changes made to the original since
// it was built are not.
SceneObject& Copy(const SceneObject& original) {
    if (!original.Recipe())
        throw std::logic_error("Only an object built from a template can be copied: " + original.Name());
    SceneObject& copy = original.Recipe()->Build();
    copy.SetPose(original.Position(), original.Rotation());
    copy.SetLocalScale(original.Scale());
    copy.SetActive(original.IsActiveSelf());
    return copy;
}

std::string WithoutCloneSuffix(std::string_view objectName) {
    std::string name(objectName);
    // The search resumes where the text was cut, so "Door(Clone)(Clone)" matches at 4 twice and
    // ends as "Door".
    for (std::size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix, at)) {
        name.erase(at, kCloneSuffix.size());
    }
    return name;
}

}  // namespace dravelin
