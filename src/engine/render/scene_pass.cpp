#include "engine/render/scene_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_registry.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/programs.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/sky_dome.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_layout.h"
#include "engine/render/view_matrices.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr int kTransparentQueueStart = 2500;
constexpr int kParticleQueue = 3000;
constexpr int kWarmUpPixels = 4;
// How far the haze may reach: complete just short of the far clip, so nothing is seen to end there.
constexpr float kFogCompleteAtFarClip = 0.97f;
constexpr float kShadowDepthSlope = 2.0f;
constexpr float kShadowDepthUnits = 4.0f;
constexpr float kShadowNormalOffsetTexels = 1.5f;
constexpr float kHighlightPowerSteps = 11;
constexpr float kHighlightPowerLeast = 2;

// The renderer's shared resources.
struct Resources {
    std::shared_ptr<Texture> white;
    std::shared_ptr<Texture> clouds;
    std::shared_ptr<Texture> softDot;
    GLuint quadArray = 0;
    GLuint quadVertices = 0;
    GLuint quadIndices = 0;
    GLuint skyArray = 0;
    GLuint skyBuffers[2] = {};
    int skyIndexCount = 0;
    GLuint shadowTexture = 0;
    GLuint shadowFramebuffer = 0;
    int shadowPixels = 0;
    std::vector<Vertex> quadScratch;
    std::vector<std::uint32_t> quadIndexScratch;
};

Resources resources;

glm::vec3 Linear(Color c) {
    return {c.r * c.r, c.g * c.g, c.b * c.b};
}

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

glm::mat4 ModelOf(const SceneObject& object) {
    const Vec3 p = object.Position();
    const Quat q = object.Rotation();
    const Vec3 s = object.Scale();
    return glm::scale(glm::translate(glm::mat4(1), ToGlm(p)) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)), ToGlm(s));
}

// Six planes that face inwards; a box is outside when it lies wholly behind one.
struct Frustum {
    glm::vec4 planes[6];

    explicit Frustum(const glm::mat4& m) {
        const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = row(3) + row(axis);
            planes[axis * 2 + 1] = row(3) - row(axis);
        }
    }

    bool Touches(const glm::vec3& center, const glm::vec3& extents) const {
        for (const glm::vec4& plane : planes) {
            const glm::vec3 n(plane);
            const float reach = glm::dot(glm::abs(n), extents);
            if (glm::dot(n, center) + plane.w < -reach) return false;
        }
        return true;
    }
};

struct WorldBox {
    glm::vec3 center;
    glm::vec3 extents;
};

WorldBox BoxOf(const Bounds& local, const glm::mat4& model) {
    const Vec3 c = local.Center(), e = local.Extents();
    const glm::vec3 center = glm::vec3(model * glm::vec4(c.x, c.y, c.z, 1));
    const glm::mat3 axes(model);
    const glm::vec3 extents = glm::abs(axes[0]) * e.x + glm::abs(axes[1]) * e.y + glm::abs(axes[2]) * e.z;
    return {center, extents};
}

// The spot and point lights that reach one thing, nearest the camera first.
struct LightSet {
    std::array<const Light*, kMaxLights> lights{};
    int count = 0;
};

struct DrawItem {
    MeshRenderer* renderer = nullptr;
    ParticleSystem* particles = nullptr;
    SpriteRenderer* sprite = nullptr;
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    SubMesh part;
    glm::mat4 model{1};
    BlendMode blend = BlendMode::Opaque;
    ProgramId program = ProgramId::Lit;
    int queue = 2000;
    float distance = 0;
    LightSet lights;
};

// What the current pass keeps while it draws, to skip calls that change nothing.
struct PassState {
    const Program* program = nullptr;
    std::uint64_t cameraStamps[static_cast<int>(ProgramId::Count)] = {};
    std::uint64_t stamp = 0;
    int blend = -1;
    int depthWrite = -1;
    int cull = -1;
    int mirrored = -1;
    RenderStats* stats = nullptr;

    // Per camera.
    glm::mat4 viewProjection{1};
    glm::vec3 eye{0};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    bool shadowsOn = false;
    glm::mat4 shadowMatrix{1};
    float shadowTexelMetres = 0;
    const Light* sun = nullptr;
    std::vector<const Light*> lights;
    float fogStart = 0;
    float fogEnd = 1;
};

PassState pass;
std::uint64_t nextStamp = 1;

void SetBlend(BlendMode blend) {
    const int mode = static_cast<int>(blend);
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

// An object mirrored by a negative scale turns its triangles' winding round.
void SetMirrored(bool mirrored) {
    if (pass.mirrored == static_cast<int>(mirrored)) return;
    pass.mirrored = mirrored;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

bool IsMirrored(const glm::mat4& model) {
    return glm::determinant(glm::mat3(model)) < 0;
}

void ResetPassState() {
    pass.program = nullptr;
    pass.blend = pass.depthWrite = pass.cull = pass.mirrored = -1;
    pass.stamp = nextStamp++;
}

void UploadCameraUniforms(const Program& p) {
    glUniformMatrix4fv(p[Uniform::ViewProjection], 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    const glm::mat4 inverse = glm::inverse(pass.viewProjection);
    glUniformMatrix4fv(p[Uniform::InverseViewProjection], 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(p[Uniform::Eye], 1, glm::value_ptr(pass.eye));
    glUniform3fv(p[Uniform::SkyZenith], 1, glm::value_ptr(Linear(RenderSettings::skyZenith)));
    glUniform3fv(p[Uniform::SkyHorizon], 1, glm::value_ptr(Linear(RenderSettings::skyHorizon)));
    glUniform3fv(p[Uniform::SkyGround], 1, glm::value_ptr(Linear(RenderSettings::skyGround)));
    glUniform1f(p[Uniform::CloudCover], Clamp01(RenderSettings::cloudCover));
    glm::vec3 sunDirection(0, 1, 0), sunColor(0);
    if (pass.sun) {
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
    glUniform3f(p[Uniform::Fog], pass.fogStart, 1 / std::max(pass.fogEnd - pass.fogStart, 0.01f),
                RenderSettings::fog ? 1.0f : 0.0f);
    glUniform1f(p[Uniform::Studio], RenderSettings::reflections == Reflections::Studio ? 1.0f : 0.0f);
    glUniform1f(p[Uniform::Exposure], RenderSettings::exposure);
    glUniform1f(p[Uniform::Time], static_cast<float>(Time::Now()));

    glUniformMatrix4fv(p[Uniform::ShadowMatrix], 1, GL_FALSE, glm::value_ptr(pass.shadowMatrix));
    const float texel = resources.shadowPixels > 0 ? 1.0f / static_cast<float>(resources.shadowPixels) : 0.0f;
    glUniform2f(p[Uniform::ShadowTexel], texel, texel);
    glUniform1f(p[Uniform::ShadowBias], pass.shadowTexelMetres * kShadowNormalOffsetTexels);
}

// A set's places past its lights reach nothing and add nothing.
void UploadLights(const Program& p, const LightSet& set, int size) {
    glm::vec4 positions[kMaxLights], colors[kMaxLights], directions[kMaxLights];
    for (int i = 0; i < size; ++i) {
        positions[i] = glm::vec4(0, 0, 0, 0.01f);
        colors[i] = glm::vec4(0);
        directions[i] = glm::vec4(0, 0, 1, -2);
    }
    for (int i = 0; i < set.count && i < size; ++i) {
        const Light& light = *set.lights[i];
        const Vec3 at = light.Object().Position();
        const Vec3 forward = light.Object().Forward();
        const float outer = std::cos(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * kRadiansPerDegree);
        const float inner = std::cos(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.4f * kRadiansPerDegree);
        const bool spot = light.type == LightType::Spot;
        positions[i] = glm::vec4(ToGlm(at), std::max(light.range, 0.01f));
        colors[i] = glm::vec4(Linear(light.color) * light.intensity, spot ? outer : 0.0f);
        directions[i] = glm::vec4(ToGlm(forward), spot ? inner : -2.0f);
    }
    glUniform4fv(p[Uniform::LightPosition], size, glm::value_ptr(positions[0]));
    glUniform4fv(p[Uniform::LightColor], size, glm::value_ptr(colors[0]));
    glUniform4fv(p[Uniform::LightDirection], size, glm::value_ptr(directions[0]));
}

const Program& UseProgram(ProgramId id) {
    const Program& program = GetProgram(id);
    if (pass.program != &program) {
        glUseProgram(program.handle);
        pass.program = &program;
    }
    std::uint64_t& stamp = pass.cameraStamps[static_cast<int>(id)];
    if (stamp != pass.stamp) {
        stamp = pass.stamp;
        UploadCameraUniforms(program);
    }
    return program;
}

void BindTexture(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->NativeHandle() : resources.white->NativeHandle());
}

void UploadSurface(const Program& p, const Surface& s, bool lit, float groundY) {
    if (lit) {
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
    glUniform2f(p[Uniform::GroundY], groundY, s.highlights);
    glUniform4f(p[Uniform::TextureTransform], s.textureTransform.r, s.textureTransform.g, s.textureTransform.b,
                s.textureTransform.a);
    BindTexture(kMainTextureUnit, s.texture);
}

ProgramId ProgramFor(const Material& material, const MaterialPropertyBlock& block, BlendMode blend, bool shadowed,
                     int lights) {
    const bool cutout = blend == BlendMode::Cutout;
    const bool textured = material.GetTexture("_MainTex") || block.GetTexture("_MainTex");
    if (material.Shader() == "Particles") return ProgramId::Particles;
    if (material.Shader() == "Unlit") {
        return cutout ? ProgramId::UnlitCutout : (textured ? ProgramId::UnlitTextured : ProgramId::Unlit);
    }
    const SurfaceKind kind = cutout ? SurfaceKind::Cutout : (textured ? SurfaceKind::Textured : SurfaceKind::Plain);
    return LitVariant(kind, shadowed, lights);
}

// Whether the light's range reaches into the box, and for a spot light, whether some of the box lies before it: its
// cone is narrower than a half space, so a box wholly behind the lamp gets none of its light.
bool Reaches(const Light& light, const WorldBox& box) {
    const glm::vec3 at = ToGlm(light.Object().Position());
    const glm::vec3 outside = glm::max(glm::abs(at - box.center) - box.extents, glm::vec3(0));
    if (glm::dot(outside, outside) >= light.range * light.range) return false;
    if (light.type != LightType::Spot) return true;
    const glm::vec3 forward = ToGlm(light.Object().Forward());
    return glm::dot(forward, box.center - at) + glm::dot(glm::abs(forward), box.extents) > 0;
}

// The frame's spot and point lights that reach into the box.
LightSet LightsOf(const WorldBox& box) {
    LightSet set;
    for (const Light* light : pass.lights) {
        if (set.count < kMaxLights && Reaches(*light, box)) set.lights[set.count++] = light;
    }
    return set;
}

void DrawElements(const SubMesh& part) {
    glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(part.firstIndex) * sizeof(std::uint32_t)));
    pass.stats->drawCalls += 1;
    pass.stats->triangles += part.indexCount / 3;
}

void SetModel(const Program& p, const glm::mat4& model) {
    glUniformMatrix4fv(p[Uniform::Model], 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(p[Uniform::NormalMatrix], 1, GL_FALSE, glm::value_ptr(normal));
}

void DrawMeshItem(const DrawItem& item) {
    const Program& p = UseProgram(item.program);
    SetBlend(item.blend);
    const bool transparent = item.blend == BlendMode::Transparent || item.blend == BlendMode::Additive;
    SetDepthWrite(item.material->depthWrite && !transparent);
    SetCull(!item.material->doubleSided);
    SetMirrored(IsMirrored(item.model));
    const Surface surface = SurfaceOf(*item.material, item.renderer->PropertyBlock());
    UploadSurface(p, surface, IsLit(item.program), item.renderer->Object().Position().y);
    if (const int set = IsLit(item.program) ? LightSetOfProgram(item.program) : 0; set > 0) {
        UploadLights(p, item.lights, LightSetSize(set));
    }
    SetModel(p, item.model);
    if (item.mesh->Bind()) DrawElements(item.part);
}

// Quads that face the camera, gathered on the processor and drawn in one call.
void AddQuad(glm::vec3 center, glm::vec3 right, glm::vec3 up, Color color) {
    const auto first = static_cast<std::uint32_t>(resources.quadScratch.size());
    const glm::vec3 corners[4] = {center - right + up, center + right + up, center + right - up, center - right - up};
    const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        resources.quadScratch.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                         {0, 0, -1},
                                         {uvs[i][0], uvs[i][1]},
                                         {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    }
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) resources.quadIndexScratch.push_back(first + i);
}

void FlushQuads(BlendMode blend, const Color& tint, const Texture* texture) {
    if (resources.quadScratch.empty()) return;
    const Program& p = UseProgram(ProgramId::Particles);
    SetBlend(blend);
    SetDepthWrite(false);
    SetCull(false);
    SetMirrored(false);
    glUniform4f(p[Uniform::Color], tint.r, tint.g, tint.b, tint.a);
    glUniform4f(p[Uniform::Surface], blend == BlendMode::Additive ? 1.0f : 0.0f, 0, 0, 0);
    glUniform4f(p[Uniform::TextureTransform], 1, 1, 0, 0);
    SetModel(p, glm::mat4(1));
    BindTexture(kMainTextureUnit, texture);
    glBindVertexArray(resources.quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, resources.quadVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(resources.quadScratch.size() * sizeof(Vertex)),
                 resources.quadScratch.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resources.quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(resources.quadIndexScratch.size() * sizeof(std::uint32_t)),
                 resources.quadIndexScratch.data(), GL_STREAM_DRAW);
    DrawElements({0, static_cast<int>(resources.quadIndexScratch.size())});
    resources.quadScratch.clear();
    resources.quadIndexScratch.clear();
}

void DrawParticles(ParticleSystem& system) {
    const auto& particles = system.Particles();
    if (particles.empty()) return;
    const std::shared_ptr<Material>& material = system.material;
    const BlendMode blend = material ? material->EffectiveBlend() : BlendMode::Additive;
    const SceneObject& object = system.Object();
    std::vector<std::pair<float, int>> order;
    order.reserve(particles.size());
    for (int i = 0; i < static_cast<int>(particles.size()); ++i) {
        const Vec3 at = system.worldSpace ? particles[i].position : object.PointToWorld(particles[i].position);
        order.emplace_back(glm::distance(ToGlm(at), pass.eye), i);
    }
    if (blend == BlendMode::Transparent) {
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    for (const auto& [unused, i] : order) {
        const ParticleSystem::Particle& particle = particles[i];
        const float t = Clamp01(particle.age / particle.lifetime);
        const Vec3 at = system.worldSpace ? particle.position : object.PointToWorld(particle.position);
        const float half = Lerp(system.startSize, system.endSize, t) * 0.5f;
        const Color color = Lerp(system.startColor, system.endColor, t);
        glm::vec3 right = pass.cameraRight * half, up = pass.cameraUp * half;
        if (system.velocityStretch > 0) {
            // Long along the motion, and as wide as the particle across it, facing the camera.
            const Vec3 velocity = system.worldSpace ? particle.velocity : object.DirectionToWorld(particle.velocity);
            const glm::vec3 travel = ToGlm(velocity) * (system.velocityStretch * 0.5f);
            const glm::vec3 across = glm::cross(travel, ToGlm(at) - pass.eye);
            if (glm::dot(across, across) > 1e-12f) {
                right = glm::normalize(across) * half;
                up = travel + glm::normalize(travel) * half;
            }
        }
        AddQuad(ToGlm(at), right, up, color);
    }
    const Texture* texture =
        material && material->GetTexture("_MainTex") ? material->GetTexture("_MainTex").get() : resources.softDot.get();
    FlushQuads(blend, material ? material->MainColor() : kWhite, texture);
}

void DrawSprite(SpriteRenderer& sprite) {
    const SceneObject& object = sprite.Object();
    const Vec3 scale = object.Scale();
    const float halfWidth = sprite.size.x * scale.x * 0.5f, halfHeight = sprite.size.y * scale.y * 0.5f;
    glm::vec3 right = ToGlm(object.Right()), up = ToGlm(object.Up());
    if (sprite.billboard) {
        right = pass.cameraRight;
        up = pass.cameraUp;
        if (sprite.keepUpright) {
            up = glm::vec3(0, 1, 0);
            const glm::vec3 toEye = pass.eye - ToGlm(object.Position());
            const glm::vec3 across = glm::cross(up, glm::vec3(toEye.x, 0, toEye.z));
            right = glm::length(across) > 1e-5f ? -glm::normalize(across) : pass.cameraRight;
        }
    }
    AddQuad(ToGlm(object.Position()), right * halfWidth, up * halfHeight, sprite.color);
    FlushQuads(sprite.blend, kWhite, sprite.texture.get());
}

void DrawSky() {
    UseProgram(ProgramId::Sky);
    SetBlend(BlendMode::Opaque);
    SetDepthWrite(false);
    SetCull(false);
    glDepthFunc(GL_LEQUAL);
    BindTexture(kMainTextureUnit, resources.clouds.get());
    glBindVertexArray(resources.skyArray);
    glDrawElements(GL_TRIANGLES, resources.skyIndexCount, GL_UNSIGNED_SHORT, nullptr);
    glDepthFunc(GL_LESS);
    pass.stats->drawCalls += 1;
    pass.stats->triangles += resources.skyIndexCount / 3;
}

const Light* FindSun() {
    const Light* sun = nullptr;
    for (const Light* light : DrawRegistry::lights.Items()) {
        if (light->type != LightType::Directional || light->cullingMask == 0) continue;
        if (!sun || light->intensity > sun->intensity) sun = light;
    }
    return sun;
}

void ChooseLights(const Frustum& frustum) {
    pass.lights.clear();
    std::vector<std::pair<float, const Light*>> near;
    for (const Light* light : DrawRegistry::lights.Items()) {
        if (light->type == LightType::Directional || light->intensity <= 0 || light->cullingMask == 0) continue;
        const glm::vec3 at = ToGlm(light->Object().Position());
        if (!frustum.Touches(at, glm::vec3(light->range))) continue;
        near.emplace_back(glm::distance(at, pass.eye), light);
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int allowed = std::min(Quality::Current().pixelLights, kMaxLights);
    for (int i = 0; i < static_cast<int>(near.size()) && i < allowed; ++i) pass.lights.push_back(near[i].second);
}

// The last material serves the parts beyond the list; an empty part draws nothing.
const Material* MaterialOfPart(const MeshRenderer& renderer, const Mesh& mesh, int part) {
    if (mesh.Part(part).indexCount <= 0) return nullptr;
    return renderer.materials[std::min<std::size_t>(part, renderer.materials.size() - 1)].get();
}

void EnsureShadowMap(int pixels) {
    if (resources.shadowPixels == pixels) return;
    if (resources.shadowTexture) glDeleteTextures(1, &resources.shadowTexture);
    if (resources.shadowFramebuffer) glDeleteFramebuffers(1, &resources.shadowFramebuffer);
    resources.shadowPixels = pixels;
    glGenTextures(1, &resources.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, resources.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, pixels, pixels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &resources.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resources.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, resources.shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

// Depth from the sun over a square around the nearer part of the view, its centre held to whole texels so that the
// shadows do not crawl as the camera moves.
void DrawShadowMap(const Camera& camera, const QualityPreset& preset) {
    EnsureShadowMap(preset.shadowMapPixels);
    const float reach = std::min(preset.shadowDistanceMetres, camera.farClip);
    const float radius = reach * 0.6f;
    const glm::vec3 forward = ToGlm(camera.Object().Forward());
    glm::vec3 center = pass.eye + forward * (reach * 0.45f);
    const glm::vec3 travel = ToGlm(pass.sun->Object().Forward());
    const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAtLH(glm::vec3(0), travel, up);
    const float texel = 2 * radius / static_cast<float>(preset.shadowMapPixels);
    pass.shadowTexelMetres = texel;
    glm::vec3 inLight = glm::vec3(view * glm::vec4(center, 1));
    inLight.x = std::floor(inLight.x / texel) * texel;
    inLight.y = std::floor(inLight.y / texel) * texel;
    center = glm::vec3(glm::inverse(view) * glm::vec4(inLight, 1));
    const float depthReach = radius * 2 + 80;
    view = glm::lookAtLH(center - travel * depthReach * 0.5f, center, up);
    const glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, depthReach);
    const glm::mat4 lightViewProjection = projection * view;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    pass.shadowMatrix = toTexture * lightViewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, resources.shadowFramebuffer);
    glViewport(0, 0, preset.shadowMapPixels, preset.shadowMapPixels);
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
        if (!frustum.Touches(box.center, box.extents)) continue;
        // A shadow shows no detail, so the coarsest mesh casts it.
        Mesh* mesh = renderer->mesh.get();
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
    // The depth programs have their own view; the camera's uniforms go to every program again.
    pass.stamp = nextStamp++;
}

Mesh* ChooseLod(MeshRenderer& renderer, float distance) {
    Mesh* chosen = renderer.mesh.get();
    const float scaled = distance / std::max(Quality::Current().lodBias, 0.01f);
    float from = 0;
    for (const MeshLod& lod : renderer.lods) {
        if (lod.mesh && scaled >= lod.fromDistanceMetres && lod.fromDistanceMetres >= from) {
            chosen = lod.mesh.get();
            from = lod.fromDistanceMetres;
        }
    }
    return chosen;
}

void CollectMeshItems(const Camera& camera, const Frustum& frustum, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent) {
    for (MeshRenderer* renderer : DrawRegistry::meshRenderers.Items()) {
        if (!renderer->mesh || renderer->materials.empty()) continue;
        SceneObject& object = renderer->Object();
        if ((camera.cullingMask & MaskOf(object.Layer())) == 0) continue;
        const glm::mat4 model = ModelOf(object);
        const WorldBox box = BoxOf(renderer->mesh->LocalBounds(), model);
        if (!frustum.Touches(box.center, box.extents)) continue;
        const float distance = glm::distance(box.center, pass.eye);
        if (renderer->cullDistanceMetres > 0 && distance > renderer->cullDistanceMetres * Quality::Current().lodBias) {
            continue;
        }
        Mesh* mesh = ChooseLod(*renderer, distance);
        const LightSet lights = LightsOf(box);
        for (int i = 0; i < mesh->SubMeshCount(); ++i) {
            const Material* material = MaterialOfPart(*renderer, *mesh, i);
            if (!material) continue;
            DrawItem item;
            item.renderer = renderer;
            item.mesh = mesh;
            item.material = material;
            item.part = mesh->Part(i);
            item.model = model;
            item.blend = material->EffectiveBlend();
            item.queue = material->RenderQueue();
            item.distance = distance;
            item.lights = lights;
            item.program = ProgramFor(*material, renderer->PropertyBlock(), item.blend,
                                      pass.shadowsOn && renderer->receiveShadows, lights.count);
            const bool blended = item.blend == BlendMode::Transparent || item.blend == BlendMode::Additive;
            (blended || item.queue >= kTransparentQueueStart ? transparent : opaque).push_back(item);
        }
    }
}

void CollectEffects(const Camera& camera, const Frustum& frustum, std::vector<DrawItem>& transparent) {
    for (ParticleSystem* system : DrawRegistry::particleSystems.Items()) {
        if (system->ParticleCount() == 0) continue;
        if ((camera.cullingMask & MaskOf(system->Object().Layer())) == 0) continue;
        DrawItem item;
        item.particles = system;
        item.queue = system->material ? system->material->RenderQueue() : kParticleQueue;
        item.distance = glm::distance(ToGlm(system->Object().Position()), pass.eye);
        transparent.push_back(item);
    }
    for (SpriteRenderer* sprite : DrawRegistry::sprites.Items()) {
        const SceneObject& object = sprite->Object();
        if ((camera.cullingMask & MaskOf(object.Layer())) == 0) continue;
        const glm::vec3 at = ToGlm(object.Position());
        const float reach = std::max(sprite->size.x, sprite->size.y) * std::max(object.Scale().x, object.Scale().y);
        if (!frustum.Touches(at, glm::vec3(reach))) continue;
        DrawItem item;
        item.sprite = sprite;
        item.queue = kParticleQueue;
        item.distance = glm::distance(at, pass.eye);
        transparent.push_back(item);
    }
}

void SetUpSkyDome() {
    const SkyDome dome = MakeSkyDome();
    glGenVertexArrays(1, &resources.skyArray);
    glBindVertexArray(resources.skyArray);
    glGenBuffers(2, resources.skyBuffers);
    glBindBuffer(GL_ARRAY_BUFFER, resources.skyBuffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.directions.size() * sizeof(float)),
                 dome.directions.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resources.skyBuffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.indices.size() * sizeof(std::uint16_t)),
                 dome.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    resources.skyIndexCount = static_cast<int>(dome.indices.size());
}

void SetUpQuadBuffers() {
    glGenVertexArrays(1, &resources.quadArray);
    glBindVertexArray(resources.quadArray);
    glGenBuffers(1, &resources.quadVertices);
    glBindBuffer(GL_ARRAY_BUFFER, resources.quadVertices);
    glGenBuffers(1, &resources.quadIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resources.quadIndices);
    DescribeVertexLayout();
    glBindVertexArray(0);
}

}  // namespace

void InitializeScenePass() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    resources.white = Texture::FromPixels(1, 1, white, Texture::Format::Rgba8, Texture::Filter::Nearest);
    resources.white->SetName("White");
    resources.clouds = MakeCloudTexture();
    resources.softDot = MakeSoftDot();
    SetUpQuadBuffers();
    SetUpSkyDome();
}

void ShutdownScenePass() {
    resources.white.reset();
    resources.clouds.reset();
    resources.softDot.reset();
    glDeleteVertexArrays(1, &resources.quadArray);
    glDeleteBuffers(1, &resources.quadVertices);
    glDeleteBuffers(1, &resources.quadIndices);
    glDeleteVertexArrays(1, &resources.skyArray);
    glDeleteBuffers(2, resources.skyBuffers);
    if (resources.shadowTexture) glDeleteTextures(1, &resources.shadowTexture);
    if (resources.shadowFramebuffer) glDeleteFramebuffers(1, &resources.shadowFramebuffer);
    resources = {};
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
        glBindTexture(GL_TEXTURE_2D, resources.shadowTexture);
    }

    // Kept from frame to frame, so that drawing allocates nothing once the lists have grown.
    static std::vector<DrawItem> opaque, transparent;
    opaque.clear();
    transparent.clear();
    CollectMeshItems(camera, frustum, opaque, transparent);
    CollectEffects(camera, frustum, transparent);
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.program != b.program) return a.program < b.program;
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance > b.distance;
    });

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
        if (IsCompiledWhenWanted(id)) continue;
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
