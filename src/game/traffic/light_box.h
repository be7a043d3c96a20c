#pragma once

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace dravelin {

// A lamp box that stays dark: its light and its glowing box are switched off at once and again every frame.
class ZD_LightBox : public Component {
public:
    Ref<Light> _light;
    Ref<MeshRenderer> boxRenderer;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override { SwitchOff(); }
    void SwitchOff();
};

}  // namespace dravelin
