/*
 * Draws the sky dome over the pixels that nothing nearer has covered, and adds it to the pass
 * statistics.
 */
#include "engine/render/sky_drawing.h"

#include <GLES3/gl3.h>

#include "engine/render/pass_resources.h"
#include "engine/render/pass_state.h"

namespace dravelin {

void DrawSky() {
    UseProgram(ProgramId::Sky);
    SetBlend(BlendMode::Opaque);
    SetDepthWrite(false);
    SetCull(false);
    // The dome's depth is exactly 1, equal to a cleared buffer, so GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    BindTexture(kMainTextureUnit, passResources.clouds.get());
    glBindVertexArray(passResources.skyArray);
    glDrawElements(GL_TRIANGLES, passResources.skyIndexCount, GL_UNSIGNED_SHORT, nullptr);
    glDepthFunc(GL_LESS);
    pass.stats->drawCalls += 1;
    pass.stats->triangles += passResources.skyIndexCount / 3;
}

}  // namespace dravelin
