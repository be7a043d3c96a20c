#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

// The part of a shared variable that does not depend on its type.
class GlobalVariableBase {
public:
    virtual ~GlobalVariableBase() = default;

    // When set, the value goes back to its type's default each time the asset is enabled.
    bool RunTimeOnlySet = false;

    virtual std::any UntypedValue() const = 0;
    // The asset's recipe calls it once the asset is made.
    virtual void OnEnable() = 0;
};

// A value that scenes share through an asset.
template <class T>
class GlobalVariable : public GlobalVariableBase {
public:
    virtual T Value() const { return value; }
    virtual void SetValue(T newValue) { value = std::move(newValue); }
    operator T() const { return Value(); }

    std::any UntypedValue() const override { return Value(); }
    void OnEnable() override {
        if (RunTimeOnlySet) value = T{};
    }

protected:
    // A variable made at run time rather than by a recipe.
    template <class Variable>
    static std::shared_ptr<Variable> Create(T defaultValue) {
        auto variable = std::make_shared<Variable>();
        variable->SetValue(std::move(defaultValue));
        return variable;
    }

    T value{};
};

class BoolVariable : public GlobalVariable<bool> {};

class ColorVariable : public GlobalVariable<Color> {
public:
    static std::shared_ptr<ColorVariable> CreateInstance(Color defaultValue) {
        return Create<ColorVariable>(defaultValue);
    }
};

class FloatVariable : public GlobalVariable<float> {};

class SceneObjectVariable : public GlobalVariable<Ref<SceneObject>> {};

class IntVariable : public GlobalVariable<int> {
public:
    static std::shared_ptr<IntVariable> CreateInstance(int defaultValue) { return Create<IntVariable>(defaultValue); }
};

class ListStringVariable : public GlobalVariable<std::vector<std::string>> {};

class StringVariable : public GlobalVariable<std::string> {
public:
    static std::shared_ptr<StringVariable> CreateInstance(std::string defaultValue) {
        return Create<StringVariable>(std::move(defaultValue));
    }
};

class Vector3Variable : public GlobalVariable<Vec3> {};

}  // namespace dravelin
