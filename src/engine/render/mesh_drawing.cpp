/*
 * Draws one item by setting the state it needs, sending its uniforms and then issuing its index
 * range. The program is chosen first, because the surface, lights and model are all sent to its
 * uniforms. Each item sets its own blend, depth, culling and winding state, so it does not rely on
 * what the item before it left behind.
 */
#include "engine/render/mesh_drawing.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/maths.h"
#include "engine/render/glm_conversions.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pass_state.h"
#include "engine/render/surface.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// The power is 2^(11 * smoothness) + 2: smoothness 0 gives 3, 0.5 gives about 47 and 1 gives 2050.
// Equal steps of smoothness thus multiply the sharpness by about the same factor.
constexpr float kHighlightPowerSteps = 11;
constexpr float kHighlightPowerLeast = 2;

void UploadSurface(const Program& p, const Surface& s, bool lit, float groundY) {
    if (lit) {
        // Lit programs get colour and emission in linear light, the others get them as stored;
        // alpha is passed unconverted to both.
        const glm::vec3 color = Linear(s.color);
        glUniform4f(p[Uniform::Color], color.r, color.g, color.b, s.color.a);
        glUniform3fv(p[Uniform::Emission], 1, glm::value_ptr(Linear(s.emission)));
    } else {
        glUniform4f(p[Uniform::Color], s.color.r, s.color.g, s.color.b, s.color.a);
        glUniform3f(p[Uniform::Emission], s.emission.r, s.emission.g, s.emission.b);
    }
    glUniform4f(p[Uniform::Surface], s.metallic, s.smoothness, s.occlusion, s.reflections);
    // The highlight's sharpness, from broad on rough surfaces to a pin-point glint on polished ones.
    const float power = std::exp2(s.smoothness * kHighlightPowerSteps) + kHighlightPowerLeast;
    const glm::vec3 spec = Linear(s.spec);
    glUniform4f(p[Uniform::SpecColor], spec.r, spec.g, spec.b, power);
    const glm::vec3 fresnel = Linear(s.fresnel);
    glUniform4f(p[Uniform::FresnelColor], fresnel.r, fresnel.g, fresnel.b, Clamp01(s.fresnel.a));
    glUniform1f(p[Uniform::Cutoff], s.cutoff);
    // One uniform carries two values: the object's height in x and the highlight switch in y.
    glUniform2f(p[Uniform::GroundY], groundY, s.highlights);
    glUniform4f(p[Uniform::TextureTransform], s.textureTransform.r, s.textureTransform.g, s.textureTransform.b,
                s.textureTransform.a);
    BindTexture(kMainTextureUnit, s.texture);
}

}  // namespace

void DrawMeshItem(const DrawItem& item) {
    const Program& p = UseProgram(item.program);
    SetBlend(item.blend);
    const bool transparent = item.blend == BlendMode::Transparent || item.blend == BlendMode::Additive;
    // Overrides the material, whose depthWrite is true by default: a blended surface that wrote
    // depth would hide whatever is drawn later behind it.
    SetDepthWrite(item.material->depthWrite && !transparent);
    SetCull(!item.material->doubleSided);
    // Mirroring turns clockwise triangles counter-clockwise, so without this culling would drop
    // the front faces.
    SetMirrored(IsMirrored(item.model));
    const Surface surface = SurfaceOf(*item.material, item.renderer->PropertyBlock());
    UploadSurface(p, surface, IsLit(item.program), item.renderer->Object().Position().y);
    // Set 0 means a program without lights. Otherwise the upload is sized by the program's set,
    // not by the number of lights in the item.
    if (const int set = IsLit(item.program) ? LightSetOfProgram(item.program) : 0; set > 0) {
        UploadLights(p, item.lights, LightSetSize(set));
    }
    SetModel(p, item.model);
    if (item.mesh->Bind()) DrawElements(item.part);
}

}  // namespace dravelin
