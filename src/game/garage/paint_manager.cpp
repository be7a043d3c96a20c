/*
 * Puts a car's body colour and finish on its painted meshes and remembers the colour in the
 * preferences. Initialize gathers the paint parts, finds the car's name and record and hands both
 * values to ApplyPaints; Paint takes the same path with a colour given by the caller. ApplyPaints
 * sets colour and finish on each part's material and then lets the part store the colour.
 * Initialize has the spoilers coloured last, since they look the colour up where the parts stored
 * it.
 */
#include "game/garage/paint_manager.h"

#include <array>

#include <fmt/format.h>

#include "engine/prefs/preference_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_body_controller.h"
#include "game/car/car_customization.h"
#include "game/car/car_record.h"
#include "game/garage/mod_applier.h"
#include "game/garage/spoiler_manager.h"
#include "game/record/database.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin {

namespace {

struct FinishRow {
    float metallic;
    float smoothness;
    float glossMapScale;
    float specular;  // Grey of the specular colour; its blue is a little less.
};
// The place of a row is the finish number, so moving a row changes the look of cars whose record
// names that number.
constexpr std::array<FinishRow, ZD_VehicleUpgrade_PaintManager::kFinishes> kFinishTable = {{
    {0.1f, 0.97f, 1, 0.2f},
    {0.01f, 0.24f, 0.24f, 0.12f},
    {0.08f, 0.46f, 0.46f, 0.2f},
    {0.02f, 0.34f, 0.34f, 0.16f},
}};
// A grey of 0.2 gives a blue of 0.192.
constexpr float kSpecularBlueShare = 0.96f;

void SetIfPresent(Material& material, std::string_view name, float value) {
    if (material.HasProperty(name)) material.SetFloat(name, value);
}

// A finish outside the table returns before the surface setup too, so the material keeps its
// former gloss and maps. The candy colour needs four values; with fewer, the fresnel colour stays
// as it was.
void ApplyFinish(Material& material, int finish, const std::optional<std::vector<float>>& candy) {
    if (finish < 0 || finish >= ZD_VehicleUpgrade_PaintManager::kFinishes) return;
    const FinishRow& row = kFinishTable[static_cast<size_t>(finish)];
    SetIfPresent(material, "_Metallic", row.metallic);
    SetIfPresent(material, "_Smoothness", row.smoothness);
    SetIfPresent(material, "_Glossiness", row.smoothness);
    SetIfPresent(material, "_GlossMapScale", row.glossMapScale);
    if (material.HasProperty("_SpecColor"))
        material.SetColor("_SpecColor", {row.specular, row.specular, row.specular * kSpecularBlueShare, 1});
    ZD_VehicleUpgrade_Paint::SetUpSurface(material);
    if (finish == ZD_VehicleUpgrade_PaintManager::kCandyFinish && candy && candy->size() >= 4 &&
        material.HasProperty("_FresnelColor"))
        material.SetColor("_FresnelColor", {(*candy)[0], (*candy)[1], (*candy)[2], (*candy)[3]});
}

// The entry under that name, else the current car's.
std::optional<CarProperty> RecordWithFallback(const std::string& name) {
    if (!name.empty())
        if (auto car = car_record::Of(name)) return car;
    const std::string current = Database::Instance().CurrentCar();
    return current.empty() ? std::nullopt : car_record::Of(current);
}

}  // namespace

Material* ZD_VehicleUpgrade_Paint::PaintMaterial() const {
    if (!bodyRenderer || index < 0 || index >= static_cast<int>(bodyRenderer->materials.size())) return nullptr;
    if (!bodyRenderer->materials[static_cast<size_t>(index)]) return nullptr;
    return &bodyRenderer->OwnMaterial(index);
}

void ZD_VehicleUpgrade_Paint::SetBaseColors(Material& material, Color paint) {
    material.SetColor("_Color", paint);
    if (material.HasProperty("_BaseColor")) material.SetColor("_BaseColor", paint);
}

void ZD_VehicleUpgrade_Paint::SetUpSurface(Material& material) {
    SetIfPresent(material, "_WorkflowMode", 1);
    if (material.HasProperty("_MetallicGlossMap")) material.SetTexture("_MetallicGlossMap", nullptr);
    if (material.HasProperty("_SpecGlossMap")) material.SetTexture("_SpecGlossMap", nullptr);
    // The gloss map keywords go off together with the maps emptied above, so that the numbers of
    // the finish decide the gloss.
    for (std::string_view keyword : {"_SPECULAR_SETUP", "_METALLICSPECGLOSSMAP", "_SPECGLOSSMAP", "_EMISSION"})
        material.DisableKeyword(keyword);
    for (std::string_view toggle : {"_EnvironmentReflections", "_GlossyReflections", "_SpecularHighlights"})
        SetIfPresent(material, toggle, 1);
}

void ZD_VehicleUpgrade_Paint::UpdatePaint(Color paint) {
    if (Material* material = PaintMaterial()) {
        SetBaseColors(*material, paint);
        material->SetMainColor(paint);
    }
    // The colour is stored even when there is no material to paint. For a root name of Car and
    // opaque red, a second key, CarBodyColorRGBA(1.000, 0.000, 0.000, 1.000), is set to 1; a
    // reader of it must format the colour with the same three decimals.
    const std::string key = car_record::RootName(*this) + std::string(kBodyColorKey);
    VehicleTuning::SaveColor(key, paint);
    PlainPrefs().SetInt(key + fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", paint.r, paint.g, paint.b, paint.a),
                        1);
}

void ZD_VehicleUpgrade_PaintManager::Gather() {
    paints = Object().GetAllInChildren<ZD_VehicleUpgrade_Paint>(Search::WithInactive);
}

Color ZD_VehicleUpgrade_PaintManager::MaterialColorOrWhite() const {
    if (paints.empty() || !paints.front()) return kWhite;
    const Material* material = paints.front()->PaintMaterial();
    return material ? material->MainColor() : kWhite;
}

// A name found on a parent is kept in cName and wins from then on. The current car's name is
// returned without being kept, so a later call can still find a parent's name or follow a change
// of car.
std::string ZD_VehicleUpgrade_PaintManager::ResolveCarName() {
    if (!cName.empty()) return cName;
    if (const Ref<CarBodyController> body = Object().GetInParent<CarBodyController>(); body && !body->cName.empty()) {
        cName = body->cName;
        return cName;
    }
    if (const Ref<CarCustomization> custom = Object().GetInParent<CarCustomization>();
        custom && !custom->currentCarName.empty()) {
        cName = custom->currentCarName;
        return cName;
    }
    return Database::Instance().CurrentCar();
}

void ZD_VehicleUpgrade_PaintManager::Initialize() {
    Gather();
    const std::string name = ResolveCarName();
    // The showroom shows each car in its own colour, always opaque; a race takes the stored alpha too.
    const bool showroom = car_record::InMainMenuScene();
    // In the showroom a car without an entry of its own is not given the current car's colour;
    // elsewhere the current car's entry stands in.
    const std::optional<CarProperty> car = showroom ? car_record::Of(name) : RecordWithFallback(name);
    // Fewer than four values cannot make a colour: the model then keeps its material as it is, and
    // RColor only reports it.
    if (!car || !car->carBodyColor || car->carBodyColor->size() < 4) {
        RColor = MaterialColorOrWhite();
    } else {
        const std::vector<float>& c = *car->carBodyColor;
        // A stored alpha of 0.5 becomes 1 in the showroom and stays 0.5 in a race, while CColor
        // keeps the stored values in both.
        const Color paint{c[0], c[1], c[2], showroom ? 1.0f : c[3]};
        ApplyPaints(paint, PaintFinishOf(*car), car->carBodyCandyColor);
        CColor = c;
        RColor = paint;
    }
    if (const Ref<ZD_ModApplier> applier = Object().GetInParent<ZD_ModApplier>())
        if (const Ref<ZD_VehicleUpgrade_SpoilerManager> spoilers = applier->SpoilerManager()) spoilers->SpoColor();
}

// The finish comes from the car's own entry alone and is 0 without one; the candy colour may come
// from the current car's entry. RColor and CColor keep what they held.
void ZD_VehicleUpgrade_PaintManager::Paint(Color paint) {
    Gather();
    const std::string name = ResolveCarName();
    const std::optional<CarProperty> exact = car_record::Of(name);
    const std::optional<CarProperty> withFallback = RecordWithFallback(name);
    ApplyPaints(paint, exact ? PaintFinishOf(*exact) : 0,
                withFallback ? withFallback->carBodyCandyColor : std::optional<std::vector<float>>());
}

void ZD_VehicleUpgrade_PaintManager::ApplyPaints(Color paint, int finish,
                                                 const std::optional<std::vector<float>>& candy) {
    for (const Ref<ZD_VehicleUpgrade_Paint>& part : paints) {
        if (!part) continue;
        if (Material* material = part->PaintMaterial()) {
            ZD_VehicleUpgrade_Paint::SetBaseColors(*material, paint);
            ApplyFinish(*material, finish, candy);
        }
        part->UpdatePaint(paint);
    }
}

// An active part without a material is passed over for the next one; the result is empty when no
// part qualifies.
std::optional<Color> ZD_VehicleUpgrade_PaintManager::FirstActivePaintColor() const {
    for (const Ref<ZD_VehicleUpgrade_Paint>& part : paints) {
        if (!part || !part->Object().IsActive()) continue;
        if (const Material* material = part->PaintMaterial()) return material->MainColor();
    }
    return std::nullopt;
}

}  // namespace dravelin
