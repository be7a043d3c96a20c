/*
 * Creates and deletes the GL objects and small textures that the render passes share through the
 * global passResources. Creation fills the sky's buffers once, while the quad buffers get a layout
 * but no data here. Deletion also covers the shadow map, which is not made here, and then puts the
 * whole struct back to its defaults. Both need a current GL context.
 */
#include "engine/render/pass_resources.h"

#include <GLES3/gl3.h>

#include "engine/render/procedural_textures.h"
#include "engine/render/sky_dome.h"
#include "engine/render/texture.h"

namespace dravelin {
namespace {

void SetUpSkyDome() {
    const SkyDome dome = MakeSkyDome();
    glGenVertexArrays(1, &passResources.skyArray);
    // The vertex array records the index buffer and the attributes bound from here on, so it is
    // bound before them and let go after them.
    glBindVertexArray(passResources.skyArray);
    glGenBuffers(2, passResources.skyBuffers);
    glBindBuffer(GL_ARRAY_BUFFER, passResources.skyBuffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.directions.size() * sizeof(float)),
                 dome.directions.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, passResources.skyBuffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.indices.size() * sizeof(std::uint16_t)),
                 dome.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Reads from the array buffer bound at this moment: three packed floats a vertex, a direction.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    passResources.skyIndexCount = static_cast<int>(dome.indices.size());
}

void SetUpQuadBuffers() {
    glGenVertexArrays(1, &passResources.quadArray);
    glBindVertexArray(passResources.quadArray);
    glGenBuffers(1, &passResources.quadVertices);
    glBindBuffer(GL_ARRAY_BUFFER, passResources.quadVertices);
    glGenBuffers(1, &passResources.quadIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, passResources.quadIndices);
    DescribeVertexLayout();
    glBindVertexArray(0);
}

}  // namespace

PassResources passResources;

void CreatePassResources() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    passResources.white = Texture::FromPixels(1, 1, white, Texture::Format::Rgba8, Texture::Filter::Nearest);
    passResources.white->SetName("White");
    passResources.clouds = MakeCloudTexture();
    passResources.softDot = MakeSoftDot();
    SetUpQuadBuffers();
    SetUpSkyDome();
}

void DeletePassResources() {
    passResources.white.reset();
    passResources.clouds.reset();
    passResources.softDot.reset();
    glDeleteVertexArrays(1, &passResources.quadArray);
    glDeleteBuffers(1, &passResources.quadVertices);
    glDeleteBuffers(1, &passResources.quadIndices);
    glDeleteVertexArrays(1, &passResources.skyArray);
    glDeleteBuffers(2, passResources.skyBuffers);
    // Zero means that no shadow map was made.
    if (passResources.shadowTexture) glDeleteTextures(1, &passResources.shadowTexture);
    if (passResources.shadowFramebuffer) glDeleteFramebuffers(1, &passResources.shadowFramebuffer);
    // Clears the stale names too, so a second call deletes only zeros, which GL ignores.
    passResources = {};
}

}  // namespace dravelin
