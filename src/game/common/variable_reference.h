#pragma once

#include <memory>

#include "engine/core/log.h"
#include "game/common/global_variable.h"

namespace dravelin {

// The part of a variable reference that does not depend on its type.
class VariableReferenceBase {
public:
    virtual ~VariableReferenceBase() = default;
    virtual bool IsGlobal() const = 0;
};

// A field that holds either a value of its own or a shared variable asset.
template <class T, class TVar>
class VariableReference : public VariableReferenceBase {
public:
    VariableReference() = default;
    explicit VariableReference(T local) : localValue(std::move(local)) {}

    bool IsGlobal() const override { return usingGlobal; }
    // Switching between the two runs the matching hook.
    void SetUsingGlobal(bool global) {
        if (global == usingGlobal) return;
        usingGlobal = global;
        global ? OnBecameGlobal() : OnBecameLocal();
    }

    // With no asset to read in global mode, the default of T.
    virtual T Value() const {
        if (!usingGlobal) return localValue;
        return globalVariable ? globalVariable->Value() : T{};
    }
    virtual void SetValue(T value) {
        if (!usingGlobal) {
            localValue = std::move(value);
        } else if (globalVariable) {
            globalVariable->SetValue(std::move(value));
        } else {
            Log::Warning("Cannot assign value to VariableReference in Global state with unset globalReference!");
        }
    }
    operator T() const { return Value(); }

    // Neither of these runs a hook.
    const std::shared_ptr<TVar>& GlobalVariable() const { return globalVariable; }
    void SetGlobalVariable(std::shared_ptr<TVar> variable) { globalVariable = std::move(variable); }
    const T& LocalValue() const { return localValue; }
    void SetLocalValue(T value) { localValue = std::move(value); }

protected:
    virtual void OnBecameLocal() {}
    virtual void OnBecameGlobal() {}

private:
    std::shared_ptr<TVar> globalVariable;
    T localValue{};
    bool usingGlobal = false;
};

using BoolReference = VariableReference<bool, BoolVariable>;
using ColorReference = VariableReference<Color, ColorVariable>;
using FloatReference = VariableReference<float, FloatVariable>;
using SceneObjectReference = VariableReference<Ref<SceneObject>, SceneObjectVariable>;
using IntReference = VariableReference<int, IntVariable>;
using ListStringReference = VariableReference<std::vector<std::string>, ListStringVariable>;
using StringReference = VariableReference<std::string, StringVariable>;
using Vector3Reference = VariableReference<Vec3, Vector3Variable>;

}  // namespace dravelin
