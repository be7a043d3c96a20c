#include "engine/render/scene_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <memory>
#include <vector>

#include "engine/render/billboards.h"
#include "engine/render/camera.h"
#include "engine/render/draw_lists.h"
#include "engine/render/frustum.h"
#include "engine/render/glm_conversions.h"
#include "engine/render/light.h"
#include "engine/render/light_sets.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawing.h"
#include "engine/render/pass_resources.h"
#include "engine/render/pass_state.h"
#include "engine/render/programs.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/shadow_map.h"
#include "engine/render/sky_drawing.h"
#include "engine/render/texture.h"
#include "engine/render/view_matrices.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr int kWarmUpPixels = 4;
// How far the haze may reach: complete just short of the far clip, so nothing is seen to end there.
constexpr float kFogCompleteAtFarClip = 0.97f;

}  // namespace

void InitializeScenePass() {
    CreatePassResources();
}

void ShutdownScenePass() {
    DeletePassResources();
    pass = {};
}

void DrawCameraView(Camera& camera, const PassTarget& target, RenderStats& stats) {
    ResetPassState();
    pass.stats = &stats;
    stats.cameras += 1;
    const float aspect = static_cast<float>(target.width) / static_cast<float>(std::max(target.height, 1));
    pass.viewProjection = glm::make_mat4(ViewProjectionOf(camera, aspect).m);
    const SceneObject& eye = camera.Object();
    pass.eye = ToGlm(eye.Position());
    pass.cameraRight = ToGlm(eye.Right());
    pass.cameraUp = ToGlm(eye.Up());
    pass.fogEnd = std::min(RenderSettings::fogEnd, camera.farClip * kFogCompleteAtFarClip);
    pass.fogStart = std::min(RenderSettings::fogStart, pass.fogEnd * 0.9f);
    pass.sun = FindSun();
    const QualityPreset& preset = Quality::Current();
    pass.shadowsOn = pass.sun && pass.sun->shadows && preset.shadowMapPixels > 0;
    // Shadows are switched on in a menu or at start-up, never during play, so this compiles while nothing moves.
    if (pass.shadowsOn) CompileShadowPrograms();

    const Frustum frustum(pass.viewProjection);
    ChooseLights(frustum);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    if (pass.shadowsOn) DrawShadowMap(camera, preset);

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    SetDepthWrite(true);
    switch (camera.clear) {
        case ClearMode::Sky:
        case ClearMode::Color: {
            // A picture for a tile may keep a see-through background. Under the sky's dome the sky is its plain
            // ground colour.
            const Color c = camera.clear == ClearMode::Sky ? RenderSettings::skyGround : camera.background;
            glClearColor(c.r, c.g, c.b, camera.clear == ClearMode::Sky ? 1 : c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case ClearMode::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::Nothing:
            break;
    }
    if (pass.shadowsOn) {
        glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
        glBindTexture(GL_TEXTURE_2D, passResources.shadowTexture);
    }

    // Kept from frame to frame, so that drawing allocates nothing once the lists have grown.
    static std::vector<DrawItem> opaque, transparent;
    opaque.clear();
    transparent.clear();
    CollectMeshItems(camera, frustum, opaque, transparent);
    CollectEffects(camera, frustum, transparent);
    SortDrawLists(opaque, transparent);
    for (const DrawItem& item : opaque) DrawMeshItem(item);
    if (camera.clear == ClearMode::Sky) DrawSky();
    for (const DrawItem& item : transparent) {
        if (item.renderer) {
            DrawMeshItem(item);
        } else if (item.particles) {
            DrawParticles(*item.particles);
        } else if (item.sprite) {
            DrawSprite(*item.sprite);
        }
    }
    SetDepthWrite(true);
    SetBlend(BlendMode::Opaque);
    SetMirrored(false);
    glBindVertexArray(0);
}

namespace {

void WarmUpInto() {
    glEnable(GL_DEPTH_TEST);
    RenderStats ignored;
    ResetPassState();
    pass.stats = &ignored;
    // The last camera's lights may belong to a scene that is gone.
    pass.sun = nullptr;
    pass.lights.clear();
    pass.shadowsOn = false;
    const std::shared_ptr<Mesh> quad = Mesh::Quad();
    for (int i = 0; i <= static_cast<int>(ProgramId::Particles); ++i) {
        const auto id = static_cast<ProgramId>(i);
        if (IsCompiledWhenWanted(id) || WaitsForItsLevel(id)) continue;
        for (const BlendMode blend :
             {BlendMode::Opaque, BlendMode::Cutout, BlendMode::Transparent, BlendMode::Additive}) {
            const Program& p = UseProgram(id);
            SetBlend(blend);
            SetDepthWrite(blend == BlendMode::Opaque || blend == BlendMode::Cutout);
            SetModel(p, glm::mat4(1));
            BindTexture(kMainTextureUnit, nullptr);
            quad->Bind();
            DrawElements(quad->Part(0));
        }
    }
    DrawSky();
}

}  // namespace

void WarmUpScenePass() {
    // Drivers may build code per kind of picture too: a target of the renderer's own, and the window's.
    auto target = RenderTarget::Make(kWarmUpPixels, kWarmUpPixels);
    for (const GLuint framebuffer : {target->DrawFramebuffer(), 0u}) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, kWarmUpPixels, kWarmUpPixels);
        WarmUpInto();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glFinish();
}

}  // namespace dravelin
