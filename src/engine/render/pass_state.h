#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/programs.h"
#include "engine/render/renderer.h"

namespace dravelin {

class Light;
class Texture;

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

extern PassState pass;

// Forgets what the pass has set, so that the next draw sets it again, and the camera's uniforms with it.
void ResetPassState();
// The depth programs have their own view; after them the camera's uniforms go to every program again.
void ForgetCameraUniforms();

void SetBlend(BlendMode blend);
void SetDepthWrite(bool write);
void SetCull(bool cull);
// An object mirrored by a negative scale turns its triangles' winding round.
void SetMirrored(bool mirrored);
bool IsMirrored(const glm::mat4& model);

// Uses the program, with the camera's uniforms once per pass.
const Program& UseProgram(ProgramId id);
// No texture binds plain white.
void BindTexture(int unit, const Texture* texture);
void SetModel(const Program& p, const glm::mat4& model);
void DrawElements(const SubMesh& part);

}  // namespace dravelin
