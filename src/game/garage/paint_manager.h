#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class Material;
class MeshRenderer;

// One painted mesh of a car model; material `index` of its renderer is the paint.
class ZD_VehicleUpgrade_Paint : public Component {
public:
    static constexpr std::string_view kBodyColorKey = "BodyColor";

    Ref<MeshRenderer> bodyRenderer;
    int index = 0;

    // Null when the renderer or the material is missing.
    Material* PaintMaterial() const;
    // Paints it and remembers the colour under the car's name, where the spoilers look for it.
    void UpdatePaint(Color paint);

    static void SetBaseColors(Material& material, Color paint);
    // What every finish sets alike: a plain metallic surface without gloss maps, reflecting and with highlights.
    static void SetUpSurface(Material& material);
};

// The paint of a car model: the body colour and finish of its record, put on each paint part.
class ZD_VehicleUpgrade_PaintManager : public Component {
public:
    // Finishes 0 gloss, 1 matte, 2 satin, 3 candy; others touch only the colour.
    static constexpr int kFinishes = 4;
    static constexpr int kCandyFinish = 3;

    std::vector<Ref<ZD_VehicleUpgrade_Paint>> paints;
    std::vector<float> CColor;
    Color RColor = kWhite;
    std::string cName;

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    // Tries a colour on with the car's stored finish; the record is not touched.
    void Paint(Color paint);
    void ApplyPaints(Color paint, int finish, const std::optional<std::vector<float>>& candy);

    std::string ResolveCarName();
    // The colour of the first active paint part.
    std::optional<Color> FirstActivePaintColor() const;

private:
    void OnEnable() override { Initialize(); }
    void Gather();
    Color MaterialColorOrWhite() const;
};

}  // namespace dravelin
