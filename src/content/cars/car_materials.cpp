/*
 * Builds the materials of cars from a few shader settings. Surface, lamp and shadow materials are
 * made on first request and kept in static storage, so a change to one shows on everything that
 * uses it. Paint, caliper and glow materials are made anew on each call and belong to the caller.
 * MaterialsFor brings the two kinds together for one mesh. The surface and lamp slots are filled
 * without a lock, so first requests must not run at the same time.
 */
#include "content/cars/car_materials.h"

#include <array>

#include "engine/render/material.h"

namespace dravelin {

namespace {

// The common start for the lit materials. Full occlusion is only a default: chrome, glass and the
// lamps overwrite it afterwards, so their own settings must follow this call.
std::shared_ptr<Material> Lit(const char* name, Color color, float metallic, float smoothness) {
    auto material = Material::Make("Lit", name);
    material->SetMainColor(color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Occlusion", 1);
    return material;
}

std::shared_ptr<Material> MakeSurface(Surface surface) {
    switch (surface) {
        case Surface::Trim:
            return Lit("Trim", Color::Hex(0x1A1B1E), 0, 0.38f);
        case Surface::Chrome: {
            auto chrome = Lit("Chrome", Color::Hex(0xD4D8DC), 1, 0.9f);
            chrome->SetFloat("_Occlusion", 0.5f);
            return chrome;
        }
        case Surface::Glass: {
            // The default tint: dark, see-through, with the sky's reflection at grazing angles.
            auto glass = Lit("Glass", {0.018f, 0.022f, 0.026f, 0.52f}, 0, 0.96f);
            glass->SetColor("_SpecColor", {0.72f, 0.74f, 0.74f, 1});
            // Blending, the keyword and the disabled depth write belong together: glass that wrote
            // depth could hide what is drawn behind it later.
            glass->SetBlend(BlendMode::Transparent);
            glass->EnableKeyword("_ALPHABLEND_ON");
            glass->depthWrite = false;
            glass->SetFloat("_Occlusion", 0);
            return glass;
        }
        case Surface::Rubber:
            return Lit("Tyre", Color::Hex(0x161616), 0, 0.12f);
        case Surface::Alloy:
            return Lit("Rim Alloy", Color::Hex(0xB4B8BE), 0.85f, 0.72f);
        case Surface::Disc:
            return Lit("Brake Disc", Color::Hex(0x7A7C80), 0.7f, 0.45f);
        case Surface::Interior:
            return Lit("Cabin", Color::Hex(0x2E3034), 0, 0.22f);
        case Surface::Grille:
            return Lit("Grille", Color::Hex(0x0A0B0C), 0, 0.25f);
        case Surface::Plate:
            return Lit("Plate", Color::Hex(0xE9E9E1), 0, 0.35f);
        case Surface::Lamp:
            return Lit("Lamp", Color::Hex(0xD8DDE6), 0.2f, 0.95f);
        case Surface::Paint:
        case Surface::Count:
            break;
    }
    // Paint ends up here with the metallic and smoothness values of finish 0, in white.
    // MaterialsFor never asks for it, since it puts the car's own paint in that place.
    return Lit("Body Paint", kWhite, 0.1f, 0.97f);
}

// The emission is the glow a lens starts with. Head and tail lamps start brighter than brake,
// reverse and indicator lamps, and the sirens go above 1 in their main channel.
std::shared_ptr<Material> MakeLamp(LampColor lamp) {
    const auto lens = [](const char* name, Color color, Color glow) {
        auto material = Lit(name, color, 0.1f, 0.95f);
        material->SetColor("_EmissionColor", glow);
        material->SetFloat("_Occlusion", 0);
        return material;
    };
    switch (lamp) {
        case LampColor::Head:
            return lens("Head Lamp", Color::Hex(0xAEB9C8), {0.16f, 0.17f, 0.19f, 1});
        case LampColor::Tail:
            return lens("Tail Lamp", Color::Hex(0x9A0B0B), {0.42f, 0.02f, 0.015f, 1});
        case LampColor::Brake:
            return lens("Brake Lamp", Color::Hex(0x6E0707), {0.08f, 0.004f, 0.003f, 1});
        case LampColor::Reverse:
            return lens("Reverse Lamp", Color::Hex(0xC8C8C4), {0.02f, 0.02f, 0.02f, 1});
        case LampColor::Indicator:
            return lens("Indicator Lamp", Color::Hex(0xC27612), {0.05f, 0.02f, 0.0f, 1});
        case LampColor::SirenRed:
            return lens("Siren Red", Color::Hex(0xE01010), {1.2f, 0.05f, 0.05f, 1});
        case LampColor::SirenBlue:
            return lens("Siren Blue", Color::Hex(0x1030E0), {0.05f, 0.15f, 1.4f, 1});
        case LampColor::BombRed:
            return lens("Bomb Lamp", Color::Hex(0xFF2020), {0.9f, 0.02f, 0.02f, 1});
    }
    // Reached only by a value outside the enum; the lens then gives no light.
    return lens("Lamp", kWhite, kBlack);
}

}  // namespace

// Out-of-range numbers take the nearest finish: -1 gives gloss and 9 gives candy. The table is
// static, so the reference stays valid.
const PaintFinish& FinishOf(int finish) {
    static constexpr std::array<PaintFinish, 4> kFinishes = {{
        {0.1f, 0.97f, 0.2f},
        {0.01f, 0.24f, 0.12f},
        {0.08f, 0.46f, 0.2f},
        {0.02f, 0.34f, 0.16f},
    }};
    return kFinishes[static_cast<size_t>(std::clamp(finish, 0, 3))];
}

// The enum's value is the index and is not checked, so it must lie below kSurfaceCount. The
// returned reference points into the static array and stays valid.
const std::shared_ptr<Material>& SurfaceMaterial(Surface surface) {
    static std::array<std::shared_ptr<Material>, kSurfaceCount> materials;
    auto& slot = materials[static_cast<size_t>(surface)];
    if (!slot) slot = MakeSurface(surface);
    return slot;
}

std::shared_ptr<Material> PaintMaterial(Color color, int finish) {
    const PaintFinish& f = FinishOf(finish);
    auto paint = Lit("Body Paint", color, f.metallic, f.smoothness);
    // Blue is held 4% lower for a slightly warm highlight: gloss gets 0.2, 0.2, 0.192.
    paint->SetColor("_SpecColor", {f.specular, f.specular, f.specular * 0.96f, 1});
    // Only finish 3 sets this colour; the other finishes leave it as the material was made.
    if (finish == 3) paint->SetColor("_FresnelColor", Color{0.9f, 0.2f, 0.6f, 0.7f});
    return paint;
}

const std::shared_ptr<Material>& LampMaterial(LampColor lamp) {
    // The size must match the number of LampColor values, because the enum indexes it directly; a
    // new colour needs a new slot here and a case in MakeLamp.
    static std::array<std::shared_ptr<Material>, 8> materials;
    auto& slot = materials[static_cast<size_t>(lamp)];
    if (!slot) slot = MakeLamp(lamp);
    return slot;
}

std::shared_ptr<Material> CaliperMaterial(Color color) {
    return Lit("Caliper", color, 0.2f, 0.7f);
}

// The initialiser runs once, on the first call. Depth writing is off so that the faded border
// cannot block what is drawn after it.
const std::shared_ptr<Material>& ShadowMaterial() {
    static std::shared_ptr<Material> shadow = [] {
        auto material = Material::Make("Unlit", "Shadow");
        material->SetMainColor({0, 0, 0.01f, 1});
        material->SetBlend(BlendMode::Transparent);
        material->EnableKeyword("_ALPHABLEND_ON");
        material->depthWrite = false;
        material->SetRenderQueue(2900);
        return material;
    }();
    return shadow;
}

// Additive blending means that black adds nothing, so a mesh fades this light out through its
// vertex colours rather than its alpha.
std::shared_ptr<Material> GlowMaterial(Color color) {
    auto material = Material::Make("Unlit", "Neon Glow");
    material->SetMainColor(color);
    material->SetBlend(BlendMode::Additive);
    material->depthWrite = false;
    return material;
}

// Entry i belongs to part i of the mesh, so the list must keep the order in which the builder
// reported its surfaces. The paint is shared, not copied: recolouring it recolours each painted
// part.
std::vector<std::shared_ptr<Material>> MaterialsFor(const std::vector<Surface>& parts,
                                                    const std::shared_ptr<Material>& paint) {
    std::vector<std::shared_ptr<Material>> materials;
    for (Surface part : parts) materials.push_back(part == Surface::Paint ? paint : SurfaceMaterial(part));
    return materials;
}

}  // namespace dravelin
