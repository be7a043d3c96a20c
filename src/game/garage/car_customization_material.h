#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace dravelin {

class CarCustomization;
class Material;
class MeshRenderer;

// A second way to paint a car model from its record copy: the body colour object and the body parts that its
// customisation names, with a finish table of its own that darkens black paint less.
class CarCustomizationMaterial : public Component {
public:
    static constexpr float kBlackValue = 0.16f;  // HSV value below which a paint counts as black.

    // The paint slot of the body colour object's renderer.
    int materialIndex = 0;
    // r, g, b, a and the finish; empty before `LoadInfo` or without a stored colour.
    std::vector<float> color;
    std::vector<float> candyColor;
    int matIndex = 0;
    int basematIndex = 0;

    // Takes the record copy's colour and finish and paints them, or the model's own paint when it has none.
    void LoadInfo();
    void LoadColor();
    // With `isUpdate`, the older shop's working copy takes the colour too.
    void UpdateColor(bool isUpdate);

    // Metallic and smoothness of a finish, for black paint or not; none for an unknown finish.
    struct Surface {
        float metallic, smoothness;
    };
    static std::optional<Surface> SurfaceOf(int finish, bool black);

protected:
    void OnCreate() override;

private:
    Ref<CarCustomization> customization_;
    Ref<MeshRenderer> body_;  // On the body colour object.
    void PaintMaterial(Material& material) const;
};

}  // namespace dravelin
