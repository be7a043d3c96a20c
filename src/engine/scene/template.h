#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace dravelin {

using TemplatePtr = std::shared_ptr<const Template>;

// A name and a recipe that builds a tree of objects under an inactive root.
class Template : public std::enable_shared_from_this<Template> {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    static TemplatePtr Make(std::string name, Recipe recipe);
    // Makes it and offers it as the resource of that name (or under `path`).
    static TemplatePtr Register(std::string name, Recipe recipe, std::string path = {});

    const std::string& Name() const { return name_; }

    // Runs the recipe and leaves the root inactive: no step of any component has run yet.
    // The root is named after the template, with "(Clone)" appended.
    SceneObject& Build(SceneObject* parent = nullptr) const;

    // Build, then activate. The first keeps the pose that the recipe gave, relative to the parent.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    std::string name_;
    Recipe recipe_;
};

// Runs the original's recipe again, at the original's pose. Throws when it was not built from a template.
SceneObject& Copy(const SceneObject& original);

// "Skala(Clone)" gives "Skala".
std::string WithoutCloneSuffix(std::string_view objectName);

}  // namespace dravelin
