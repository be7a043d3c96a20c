/*
 * Builds quads in world space on the processor and draws them with the Particles program.
 * DrawParticles and DrawSprite work out a centre and two half axes for a quad, AddQuad appends it
 * to the scratch lists in passResources, and FlushQuads uploads the lists, draws them and empties
 * them. Because the lists are shared, a draw function must end with its own flush, or its quads
 * would go out with the next caller's blend and texture. The eye and the camera's axes come from
 * pass, which has to describe the current camera beforehand.
 */
#include "engine/render/billboards.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/glm_conversions.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/pass_resources.h"
#include "engine/render/pass_state.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// right and up reach from the centre to the edges, so the quad is twice as wide and high as they
// are long. The corners run top left, top right, bottom right, bottom left.
void AddQuad(glm::vec3 center, glm::vec3 right, glm::vec3 up, Color color) {
    const auto first = static_cast<std::uint32_t>(passResources.quadScratch.size());
    const glm::vec3 corners[4] = {center - right + up, center + right + up, center + right - up, center - right - up};
    const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        passResources.quadScratch.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                             {0, 0, -1},
                                             {uvs[i][0], uvs[i][1]},
                                             {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    }
    // Indices count from the vertices already gathered: the second quad has first = 4 and adds 4,
    // 5, 6 and 4, 6, 7.
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) passResources.quadIndexScratch.push_back(first + i);
}

void FlushQuads(BlendMode blend, const Color& tint, const Texture* texture) {
    if (passResources.quadScratch.empty()) return;
    const Program& p = UseProgram(ProgramId::Particles);
    SetBlend(blend);
    // Blended quads overlap, so one that wrote depth could hide others drawn after it.
    SetDepthWrite(false);
    // A negative sprite scale on one axis, or the axes of a stretched particle, can reverse the
    // winding, so both sides are drawn.
    SetCull(false);
    SetMirrored(false);
    glUniform4f(p[Uniform::Color], tint.r, tint.g, tint.b, tint.a);
    glUniform4f(p[Uniform::Surface], blend == BlendMode::Additive ? 1.0f : 0.0f, 0, 0, 0);
    glUniform4f(p[Uniform::TextureTransform], 1, 1, 0, 0);
    // The corners are already in world space, hence the identity model matrix.
    SetModel(p, glm::mat4(1));
    BindTexture(kMainTextureUnit, texture);
    // The vertex array comes first because the index buffer binding below is stored in whichever
    // vertex array is bound.
    glBindVertexArray(passResources.quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, passResources.quadVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(passResources.quadScratch.size() * sizeof(Vertex)),
                 passResources.quadScratch.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, passResources.quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(passResources.quadIndexScratch.size() * sizeof(std::uint32_t)),
                 passResources.quadIndexScratch.data(), GL_STREAM_DRAW);
    DrawElements({0, static_cast<int>(passResources.quadIndexScratch.size())});
    // Both lists are emptied together, so the next quad starts again at vertex 0 and its indices
    // match.
    passResources.quadScratch.clear();
    passResources.quadIndexScratch.clear();
}

}  // namespace

void DrawParticles(ParticleSystem& system) {
    const auto& particles = system.Particles();
    if (particles.empty()) return;
    const std::shared_ptr<Material>& material = system.material;
    // A system without a material still draws: additive, untinted, with the soft dot as its
    // texture.
    const BlendMode blend = material ? material->EffectiveBlend() : BlendMode::Additive;
    const SceneObject& object = system.Object();
    std::vector<std::pair<float, int>> order;
    order.reserve(particles.size());
    for (int i = 0; i < static_cast<int>(particles.size()); ++i) {
        const Vec3 at = system.worldSpace ? particles[i].position : object.PointToWorld(particles[i].position);
        order.emplace_back(glm::distance(ToGlm(at), pass.eye), i);
    }
    // Additive light sums to the same result in any order, so the sort from far to near is kept
    // for Transparent.
    if (blend == BlendMode::Transparent) {
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    for (const auto& [unused, i] : order) {
        const ParticleSystem::Particle& particle = particles[i];
        // t is the share of life spent. At age 1 of 4, t is 0.25, and a size going from 1 to 3 is
        // 1.5, so half is 0.75.
        const float t = Clamp01(particle.age / particle.lifetime);
        const Vec3 at = system.worldSpace ? particle.position : object.PointToWorld(particle.position);
        const float half = Lerp(system.startSize, system.endSize, t) * 0.5f;
        const Color color = Lerp(system.startColor, system.endColor, t);
        glm::vec3 right = pass.cameraRight * half, up = pass.cameraUp * half;
        if (system.velocityStretch > 0) {
            // Long along the motion, and as wide as the particle across it, facing the camera.
            const Vec3 velocity = system.worldSpace ? particle.velocity : object.DirectionToWorld(particle.velocity);
            // Half the stretch goes to either side of the centre. A speed of 10 with a stretch of
            // 0.2 gives a travel of length 1; with half at 0.1, up is 1.1 long and the quad 2.2.
            const glm::vec3 travel = ToGlm(velocity) * (system.velocityStretch * 0.5f);
            const glm::vec3 across = glm::cross(travel, ToGlm(at) - pass.eye);
            // A particle that hardly moves, or flies straight along the line of sight, gives a
            // cross product near zero that can't be normalised. It keeps the plain quad facing the
            // camera.
            if (glm::dot(across, across) > 1e-12f) {
                right = glm::normalize(across) * half;
                up = travel + glm::normalize(travel) * half;
            }
        }
        AddQuad(ToGlm(at), right, up, color);
    }
    const Texture* texture = material && material->GetTexture("_MainTex") ? material->GetTexture("_MainTex").get()
                                                                          : passResources.softDot.get();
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
        // Upright sprites turn about the world's vertical axis alone, so the direction to the eye
        // is flattened to the ground first.
        if (sprite.keepUpright) {
            up = glm::vec3(0, 1, 0);
            const glm::vec3 toEye = pass.eye - ToGlm(object.Position());
            const glm::vec3 across = glm::cross(up, glm::vec3(toEye.x, 0, toEye.z));
            // With the eye at -z of the sprite, the cross product is (-1, 0, 0), and the minus
            // turns it to the viewer's right. An eye straight above or below leaves no horizontal
            // direction, so the camera's right stands in.
            right = glm::length(across) > 1e-5f ? -glm::normalize(across) : pass.cameraRight;
        }
    }
    AddQuad(ToGlm(object.Position()), right * halfWidth, up * halfHeight, sprite.color);
    FlushQuads(sprite.blend, kWhite, sprite.texture.get());
}

}  // namespace dravelin
