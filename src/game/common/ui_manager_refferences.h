#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace dravelin {

class Texture;

// The pictures of the two currencies, for price labels that show either.
class UIManagerRefferences : public Component {
public:
    std::shared_ptr<Texture> GoldIconSprite;
    std::shared_ptr<Texture> CashIconSprite;

    // The first made of a scene; none until then.
    static Ref<UIManagerRefferences> Instance() { return instance_; }

protected:
    // A second one removes only itself, not its object.
    void OnCreate() override {
        if (instance_) {
            Destroy();
            return;
        }
        instance_ = this;
    }

private:
    static inline Ref<UIManagerRefferences> instance_;
};

}  // namespace dravelin
