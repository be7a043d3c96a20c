#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin {

// A manager of which the first instance to be created wins. Instance() does no lookup: it is none until then.
template <class T>
class KQSingletonBehaviour : public Component {
public:
    static Ref<T> Instance() { return static_cast<T*>(registration_.Get()); }

protected:
    // A subclass that overrides it runs it first; the code after the call still runs in that frame.
    void OnCreate() override {
        if (registration_) {
            Object().Destroy();
            return;
        }
        registration_ = Ref<KQSingletonBehaviour>(this);
        OnRegistered();
    }

    void OnDestroy() override {
        if (registration_ == this) registration_ = nullptr;
    }

    virtual void OnRegistered() {}

private:
    static inline Ref<KQSingletonBehaviour> registration_;
};

// The same, and the kept instance survives scene loads: the copy that each later scene brings removes itself.
template <class T>
class KQSingletonBehaviourPersistent : public KQSingletonBehaviour<T> {
protected:
    void OnRegistered() override { this->Object().SurviveSceneLoads(); }
};

}  // namespace dravelin
