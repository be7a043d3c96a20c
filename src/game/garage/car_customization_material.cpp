/*
 * Applies a car's stored body colour and finish to its materials. LoadInfo takes both from the
 * customization's property, LoadColor falls back to the material's own colour when none is stored,
 * and UpdateColor paints the body slot and the separate body parts. The colour travels as a list
 * of four channels with the finish number fifth, and is handed to the upgrade shop's working copy,
 * from which the shop saves it.
 */
#include "game/garage/car_customization_material.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_customization.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/color_picker.h"
#include "game/garage/paint_manager.h"

namespace dravelin {

namespace {

constexpr int kCandyFinish = ZD_VehicleUpgrade_PaintManager::kCandyFinish;
constexpr float kFullGloss = 0.95f;  // From this smoothness up the gloss map counts in full.
constexpr Color kSpecular{0.2f, 0.2f, 0.192f, 1};

// One finish in two versions: black for paints darker than kBlackValue, usual for the others.
struct FinishRow {
    CarCustomizationMaterial::Surface usual, black;
};
// A row's position is its finish number as stored with the colour, so reordering rows would change
// the look of saved cars.
constexpr std::array<FinishRow, ZD_VehicleUpgrade_PaintManager::kFinishes> kFinishTable = {{
    {{0.1f, 0.97f}, {0.1f, 0.97f}},
    {{0.01f, 0.24f}, {0.025f, 0.36f}},
    {{0.08f, 0.46f}, {0.2f, 0.68f}},
    {{0.02f, 0.34f}, {0.06f, 0.68f}},
}};

// Shaders differ in the properties they offer; one that is absent is skipped.
void SetIfPresent(Material& material, std::string_view name, float value) {
    if (material.HasProperty(name)) material.SetFloat(name, value);
}

// Reads the four channels and ignores a fifth value, the finish. A shorter list gives white.
Color ColorOf(const std::vector<float>& c) {
    return c.size() >= 4 ? Color{c[0], c[1], c[2], c[3]} : kWhite;
}

}  // namespace

std::optional<CarCustomizationMaterial::Surface> CarCustomizationMaterial::SurfaceOf(int finish, bool black) {
    // The range is checked on the signed number, before the cast would turn -1 into a huge index.
    // Without a surface, PaintMaterial still sets the base colour but leaves metallic and
    // smoothness alone.
    if (finish < 0 || finish >= static_cast<int>(kFinishTable.size())) return std::nullopt;
    const FinishRow& row = kFinishTable[static_cast<size_t>(finish)];
    return black ? row.black : row.usual;
}

void CarCustomizationMaterial::OnCreate() {
    customization_ = Object().Get<CarCustomization>();
    if (customization_ && customization_->carBodyColor) body_ = customization_->carBodyColor->Get<MeshRenderer>();
}

void CarCustomizationMaterial::LoadInfo() {
    // The conditional produces a temporary copy that the reference keeps alive, so record is a
    // snapshot and does not see what LoadColor writes later.
    const std::optional<CarProperty>& record = customization_ ? customization_->currentCarProperty : std::nullopt;
    color.clear();
    if (record && record->carBodyColor) {
        color = *record->carBodyColor;
        Log::Info("{} MatIndex {}", Object().Name(), matIndex);
        // A stored list of only four values has no finish and gets 0. Without a stored colour
        // matIndex keeps its present value, which LoadColor then appends.
        matIndex = basematIndex = color.size() >= 5 ? static_cast<int>(color[4]) : 0;
    }
    // Emptied when nothing is stored, so that an earlier candy colour is not carried over.
    candyColor = record && record->carBodyCandyColor ? *record->carBodyCandyColor : std::vector<float>{};
    LoadColor();
}

void CarCustomizationMaterial::LoadColor() {
    if (color.empty()) {
        Log::Info("Color.Length Zero");
        // White remains if the body, the slot or its material is missing.
        Color own = kWhite;
        if (body_ && materialIndex >= 0 && materialIndex < static_cast<int>(body_->materials.size())) {
            if (const std::shared_ptr<Material>& material = body_->materials[static_cast<size_t>(materialIndex)])
                own = material->HasProperty("_BaseColor") ? material->GetColor("_BaseColor")
                                                          : material->GetColor("_Color");
        }
        // The colour found is written to both the car's property and the shop's copy; a later
        // Save(false) then stores this colour and not an unset one.
        color = {own.r, own.g, own.b, own.a, static_cast<float>(matIndex)};
        if (customization_ && customization_->currentCarProperty)
            customization_->currentCarProperty->carBodyColor = color;
        if (const Ref<CarCustomizationMarketManager> market = CarCustomizationMarketManager::Instance())
            market->buyedCarProperty.carBodyColor = color;
    }
    UpdateColor(false);
}

void CarCustomizationMaterial::PaintMaterial(Material& material) const {
    const Color paint = ColorOf(color);
    ZD_VehicleUpgrade_Paint::SetBaseColors(material, paint);
    // Darkness is judged by the V of HSV, so a deep blue or red can count as black too.
    const bool black = ColorPickUtil::ConvertRgbToHsv(paint).V < kBlackValue;
    if (const std::optional<Surface> surface = SurfaceOf(matIndex, black)) {
        SetIfPresent(material, "_Metallic", surface->metallic);
        SetIfPresent(material, "_Smoothness", surface->smoothness);
        SetIfPresent(material, "_Glossiness", surface->smoothness);
        // Below kFullGloss the scale equals the smoothness, so 0.46 stays 0.46; 0.97 becomes 1.
        SetIfPresent(material, "_GlossMapScale", surface->smoothness < kFullGloss ? surface->smoothness : 1);
        if (material.HasProperty("_SpecColor")) material.SetColor("_SpecColor", kSpecular);
        ZD_VehicleUpgrade_Paint::SetUpSurface(material);
    }
    if (matIndex == kCandyFinish && candyColor.size() >= 4 && material.HasProperty("_FresnelColor"))
        material.SetColor("_FresnelColor", ColorOf(candyColor));
}

void CarCustomizationMaterial::UpdateColor(bool isUpdate) {
    // The slot number is checked against the actual materials, since a body may have fewer slots
    // or an empty one.
    if (body_ && materialIndex >= 0 && materialIndex < static_cast<int>(body_->materials.size()) &&
        body_->materials[static_cast<size_t>(materialIndex)])
        PaintMaterial(body_->OwnMaterial(materialIndex));
    if (customization_) {
        for (const Ref<SceneObject>& part : customization_->carBody) {
            const Ref<MeshRenderer> renderer = part ? part->Get<MeshRenderer>() : nullptr;
            // Body parts are painted on their first slot only, whatever materialIndex says.
            if (renderer && !renderer->materials.empty() && renderer->materials.front())
                PaintMaterial(renderer->OwnMaterial(0));
        }
    }
    // LoadColor passes false because it has already filled the shop's copy where needed; true is
    // for an edit that Save(false) should store.
    if (!isUpdate) return;
    if (const Ref<CarCustomizationMarketManager> market = CarCustomizationMarketManager::Instance())
        market->buyedCarProperty.carBodyColor = color;
}

}  // namespace dravelin
