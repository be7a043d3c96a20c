#pragma once

#include "engine/scene/lookup.h"

namespace dravelin {

// A scene manager of which the most recently constructed instance wins. A duplicate removes its own object in its
// creation step; an older instance that is still alive only loses the registration.
template <class T>
class SingletonBehaviour : public Component {
public:
    // The live registered instance, else the first active one in the loaded scenes, else none.
    static Ref<T> Instance() {
        if (!Registered()) registration_ = FindFirst<T>();
        return Registered();
    }

protected:
    SingletonBehaviour() { registration_ = Ref<SingletonBehaviour>(this); }

    // A subclass that overrides it runs it first; the code after the call still runs in that frame.
    void OnCreate() override {
        if (registration_ && registration_ != this) {
            Object().Destroy();
            return;
        }
        registration_ = Ref<SingletonBehaviour>(this);
    }

    void OnDestroy() override {
        if (registration_ == this) registration_ = nullptr;
    }

private:
    static Ref<T> Registered() { return static_cast<T*>(registration_.Get()); }

    static inline Ref<SingletonBehaviour> registration_;
};

}  // namespace dravelin
