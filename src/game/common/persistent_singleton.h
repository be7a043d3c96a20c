#pragma once

#include "engine/scene/lookup.h"
#include "game/common/type_name.h"

namespace dravelin {

// A component that is always there when asked for: the first active one in the loaded scenes, else one made on an
// object of its own. Either way it survives scene loads. Instances placed in scenes are not checked for duplicates.
template <class T>
class PersistentSingleton : public Component {
public:
    static T& Instance() {
        if (!Registered()) {
            Ref<T> found = FindFirst<T>();
            if (!found) found = SceneObject::Create(ShortTypeName(typeid(T))).template Add<T>();
            registration_ = Ref<PersistentSingleton>(found.Get());
            found->Object().SurviveSceneLoads();
        }
        return *Registered();
    }

protected:
    void OnDestroy() override {
        if (registration_ == this) registration_ = nullptr;
    }

private:
    static Ref<T> Registered() { return static_cast<T*>(registration_.Get()); }

    static inline Ref<PersistentSingleton> registration_;
};

}  // namespace dravelin
