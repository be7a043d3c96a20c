/*
 * Renders the depth of shadow casters as the sun sees them, and leaves in pass the matrix and
 * texel size that go with the map. The texture and framebuffer live in passResources and are
 * reused from call to call. pass.eye and pass.sun must be set beforehand, and the sun must not be
 * null. On return the shadow framebuffer and its viewport are still bound, so the next pass has to
 * set its own.
 */
#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_lists.h"
#include "engine/render/draw_registry.h"
#include "engine/render/frustum.h"
#include "engine/render/glm_conversions.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pass_resources.h"
#include "engine/render/pass_state.h"
#include "engine/render/quality.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Polygon offset pushes the stored depth away from the sun, more on steeply slanted faces, so that
// lit surfaces do not shadow themselves.
constexpr float kShadowDepthSlope = 2.0f;
constexpr float kShadowDepthUnits = 4.0f;

void EnsureShadowMap(int pixels) {
    // Storage is rebuilt only when the size changes: going from 1024 to 2048 deletes both objects
    // and makes new ones.
    if (passResources.shadowPixels == pixels) return;
    if (passResources.shadowTexture) glDeleteTextures(1, &passResources.shadowTexture);
    if (passResources.shadowFramebuffer) glDeleteFramebuffers(1, &passResources.shadowFramebuffer);
    passResources.shadowPixels = pixels;
    glGenTextures(1, &passResources.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, passResources.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, pixels, pixels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The lit shader's sampler2DShadow needs comparison mode: a lookup then tells whether the
    // reference depth is at or before the stored one, instead of giving the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &passResources.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, passResources.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, passResources.shadowTexture, 0);
    // With only a depth attachment there is no colour to draw or read.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

}  // namespace

void DrawShadowMap(const Camera& camera, const QualityPreset& preset) {
    EnsureShadowMap(preset.shadowMapPixels);
    // With a shadow distance of 100 and a far clip of 60, reach is 60, radius 36 and the centre 27
    // ahead of the eye, so along the view the square can cover from 9 behind the eye to 63 ahead.
    const float reach = std::min(preset.shadowDistanceMetres, camera.farClip);
    const float radius = reach * 0.6f;
    const glm::vec3 forward = ToGlm(camera.Object().Forward());
    glm::vec3 center = pass.eye + forward * (reach * 0.45f);
    const glm::vec3 travel = ToGlm(pass.sun->Object().Forward());
    // lookAt breaks down when up is parallel to the direction, so a nearly vertical sun takes z as
    // up.
    const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // This first view sits at the world's origin, so the texel grid stays put while the camera
    // moves.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0), travel, up);
    const float texel = 2 * radius / static_cast<float>(preset.shadowMapPixels);
    pass.shadowTexelMetres = texel;
    glm::vec3 inLight = glm::vec3(view * glm::vec4(center, 1));
    // With a texel of 0.0625, an x of 10.1 is 161.6 texels and drops to 161, which is 10.0625.
    inLight.x = std::floor(inLight.x / texel) * texel;
    inLight.y = std::floor(inLight.y / texel) * texel;
    center = glm::vec3(glm::inverse(view) * glm::vec4(inLight, 1));
    // The box reaches radius + 40 to either side of the centre along the light, so casters
    // standing between the sun and the square are still drawn.
    const float depthReach = radius * 2 + 80;
    view = glm::lookAtLH(center - travel * depthReach * 0.5f, center, up);
    const glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, depthReach);
    const glm::mat4 lightViewProjection = projection * view;
    // Scales first and then shifts, taking clip coordinates from -1 to 1 into the 0 to 1 of
    // texture lookups, depth included.
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    pass.shadowMatrix = toTexture * lightViewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, passResources.shadowFramebuffer);
    glViewport(0, 0, preset.shadowMapPixels, preset.shadowMapPixels);
    // glClear obeys the depth mask, so writing must be on before the clear.
    SetDepthWrite(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowDepthSlope, kShadowDepthUnits);
    SetBlend(BlendMode::Opaque);
    const Frustum frustum(lightViewProjection);
    for (MeshRenderer* renderer : DrawRegistry::meshRenderers.Items()) {
        if (!renderer->castShadows || !renderer->mesh || renderer->materials.empty()) continue;
        const glm::mat4 model = ModelOf(renderer->Object());
        const WorldBox box = BoxOf(renderer->mesh->LocalBounds(), model);
        // Tested against the sun's box and not the camera's, as an object out of view can still
        // cast a shadow into it.
        if (!frustum.Touches(box.center, box.extents)) continue;
        // A shadow shows no detail, so the coarsest mesh casts it.
        Mesh* mesh = renderer->mesh.get();
        // Starts below 0 so that a level from 0 metres can win too; with levels from 20 and 60 the
        // one from 60 is taken, and with none the renderer's own mesh stays.
        float coarsest = -1;
        for (const MeshLod& lod : renderer->lods) {
            if (lod.mesh && lod.fromDistanceMetres > coarsest) {
                mesh = lod.mesh.get();
                coarsest = lod.fromDistanceMetres;
            }
        }
        for (int i = 0; i < mesh->SubMeshCount(); ++i) {
            const Material* material = MaterialOfPart(*renderer, *mesh, i);
            if (!material) continue;
            const BlendMode blend = material->EffectiveBlend();
            if (blend == BlendMode::Transparent || blend == BlendMode::Additive) continue;
            const ProgramId id = blend == BlendMode::Cutout ? ProgramId::DepthCutout : ProgramId::Depth;
            const Program& p = GetProgram(id);
            if (pass.program != &p) {
                glUseProgram(p.handle);
                pass.program = &p;
            }
            glUniformMatrix4fv(p[Uniform::ViewProjection], 1, GL_FALSE, glm::value_ptr(lightViewProjection));
            SetCull(!material->doubleSided);
            SetMirrored(IsMirrored(model));
            if (blend == BlendMode::Cutout) {
                const Surface surface = SurfaceOf(*material, renderer->PropertyBlock());
                // The depth fragment reads only the alpha of this colour.
                glUniform4f(p[Uniform::Color], 1, 1, 1, surface.color.a);
                glUniform1f(p[Uniform::Cutoff], surface.cutoff);
                glUniform4f(p[Uniform::TextureTransform], surface.textureTransform.r, surface.textureTransform.g,
                            surface.textureTransform.b, surface.textureTransform.a);
                BindTexture(kMainTextureUnit, surface.texture);
            }
            SetModel(p, model);
            if (mesh->Bind()) DrawElements(mesh->Part(i));
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    ForgetCameraUniforms();
}

}  // namespace dravelin
