/*
 * Wraps the GL calls of a render pass and remembers in the global pass what was last set, so that
 * repeated settings cost no call. The cache holds only while all changes go through these
 * functions; after outside changes to GL state, ResetPassState must run. UseProgram also sends the
 * camera's uniforms, once for each program and stamp, so the per-camera fields of pass must be
 * filled in before a program is first used under a new stamp.
 */
#include "engine/render/pass_state.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/time.h"
#include "engine/render/glm_conversions.h"
#include "engine/render/light.h"
#include "engine/render/pass_resources.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Turned into metres by the shadow map's texel size: texels of 0.02 m give an offset of 0.03 m.
constexpr float kShadowNormalOffsetTexels = 1.5f;

// Starts at 1, since a camera stamp of 0 marks a program that has had no upload.
std::uint64_t nextStamp = 1;

void UploadCameraUniforms(const Program& p) {
    glUniformMatrix4fv(p[Uniform::ViewProjection], 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    const glm::mat4 inverse = glm::inverse(pass.viewProjection);
    glUniformMatrix4fv(p[Uniform::InverseViewProjection], 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(p[Uniform::Eye], 1, glm::value_ptr(pass.eye));
    glUniform3fv(p[Uniform::SkyZenith], 1, glm::value_ptr(Linear(RenderSettings::skyZenith)));
    glUniform3fv(p[Uniform::SkyHorizon], 1, glm::value_ptr(Linear(RenderSettings::skyHorizon)));
    glUniform3fv(p[Uniform::SkyGround], 1, glm::value_ptr(Linear(RenderSettings::skyGround)));
    glUniform1f(p[Uniform::CloudCover], Clamp01(RenderSettings::cloudCover));
    // Without a sun the direction still has length 1, and the black colour takes its light away.
    glm::vec3 sunDirection(0, 1, 0), sunColor(0);
    if (pass.sun) {
        // Negated, so that the shader gets the direction towards the sun, not the one in which it
        // shines.
        sunDirection = -ToGlm(pass.sun->Object().Forward());
        sunColor = Linear(pass.sun->color) * pass.sun->intensity;
    }
    glUniform3fv(p[Uniform::SunDirection], 1, glm::value_ptr(sunDirection));
    glUniform3fv(p[Uniform::SunColor], 1, glm::value_ptr(sunColor));
    const float ambient = RenderSettings::ambientIntensity;
    glUniform3fv(p[Uniform::AmbientSky], 1, glm::value_ptr(Linear(RenderSettings::ambientSky) * ambient));
    glUniform3fv(p[Uniform::AmbientGround], 1, glm::value_ptr(Linear(RenderSettings::ambientGround) * ambient));
    const Color fog = RenderSettings::fogColor;
    glUniform3f(p[Uniform::FogColor], fog.r, fog.g, fog.b);
    // Sends the start, one over the length, and a switch. A fog from 100 to 300 sends 0.005; the
    // floor of 0.01 keeps equal ends from dividing by zero.
    glUniform3f(p[Uniform::Fog], pass.fogStart, 1 / std::max(pass.fogEnd - pass.fogStart, 0.01f),
                RenderSettings::fog ? 1.0f : 0.0f);
    glUniform1f(p[Uniform::Studio], RenderSettings::reflections == Reflections::Studio ? 1.0f : 0.0f);
    glUniform1f(p[Uniform::Exposure], RenderSettings::exposure);
    glUniform1f(p[Uniform::Time], static_cast<float>(Time::Now()));

    glUniformMatrix4fv(p[Uniform::ShadowMatrix], 1, GL_FALSE, glm::value_ptr(pass.shadowMatrix));
    // Stays 0 until a shadow map has a size.
    const float texel = passResources.shadowPixels > 0 ? 1.0f / static_cast<float>(passResources.shadowPixels) : 0.0f;
    glUniform2f(p[Uniform::ShadowTexel], texel, texel);
    glUniform1f(p[Uniform::ShadowBias], pass.shadowTexelMetres * kShadowNormalOffsetTexels);
}

}  // namespace

PassState pass;

void SetBlend(BlendMode blend) {
    const int mode = static_cast<int>(blend);
    // The cached settings are ints so that -1, after a reset, equals no real value and the first
    // call always reaches GL.
    if (pass.blend == mode) return;
    pass.blend = mode;
    switch (blend) {
        case BlendMode::Opaque:
        case BlendMode::Cutout:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The target's own alpha is kept as it is; only colour is added.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

void SetDepthWrite(bool write) {
    if (pass.depthWrite == static_cast<int>(write)) return;
    pass.depthWrite = write;
    glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void SetCull(bool cull) {
    if (pass.cull == static_cast<int>(cull)) return;
    pass.cull = cull;
    if (cull) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void SetMirrored(bool mirrored) {
    if (pass.mirrored == static_cast<int>(mirrored)) return;
    pass.mirrored = mirrored;
    // Front faces wind clockwise here, which a mirroring turns to counter-clockwise.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

// A scale of (-1, 1, 1) has a negative determinant and mirrors; (-1, -1, 1) has a positive one and
// is merely a half turn.
bool IsMirrored(const glm::mat4& model) {
    return glm::determinant(glm::mat3(model)) < 0;
}

// The new stamp makes each program's camera uniforms stale at once, without touching the array of
// stamps.
void ResetPassState() {
    pass.program = nullptr;
    pass.blend = pass.depthWrite = pass.cull = pass.mirrored = -1;
    pass.stamp = nextStamp++;
}

// Unlike a reset, this keeps the cached program, blend, depth, cull and winding, which must still
// match GL.
void ForgetCameraUniforms() {
    pass.stamp = nextStamp++;
}

const Program& UseProgram(ProgramId id) {
    const Program& program = GetProgram(id);
    // Comparing addresses works because each program keeps its place in one fixed array.
    if (pass.program != &program) {
        glUseProgram(program.handle);
        pass.program = &program;
    }
    // Uniform values belong to the program and outlast a switch to another, so one upload lasts
    // until the stamp changes.
    std::uint64_t& stamp = pass.cameraStamps[static_cast<int>(id)];
    if (stamp != pass.stamp) {
        stamp = pass.stamp;
        UploadCameraUniforms(program);
    }
    return program;
}

void BindTexture(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->NativeHandle() : passResources.white->NativeHandle());
}

void DrawElements(const SubMesh& part) {
    // With an index buffer bound, the pointer argument is an offset in bytes: a first index of 300
    // becomes 1200.
    glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(part.firstIndex) * sizeof(std::uint32_t)));
    // The pointer is null by default, so stats must be set before the first draw.
    pass.stats->drawCalls += 1;
    pass.stats->triangles += part.indexCount / 3;
}

void SetModel(const Program& p, const glm::mat4& model) {
    glUniformMatrix4fv(p[Uniform::Model], 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals at right angles to their surface under uneven scales,
    // where the model matrix itself would tilt them.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(p[Uniform::NormalMatrix], 1, GL_FALSE, glm::value_ptr(normal));
}

}  // namespace dravelin
