#include "engine/ui/ui_renderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/host/window.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"

namespace dravelin {
namespace {

// Everything but the texture coordinates and the place in the shape is the same over a piece, so it is flat.
const char* const kVertexShader = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aShape;
layout(location = 3) in vec4 aShapeSize;
layout(location = 4) in vec2 aMode;
layout(location = 5) in vec4 aClip;
layout(location = 6) in vec4 aColor;
out vec2 vUv;
out vec2 vShape;
flat out vec4 vShapeSize;
flat out vec2 vMode;
flat out vec4 vClip;
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vShape = aShape;
    vShapeSize = aShapeSize;
    vMode = aMode;
    vClip = aClip;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 0 is a plain colour, 1 a picture, 2 a glyph. A rounded rectangle, when given, cuts the shape out by its distance
// field, smoothed over one pixel. Each run is drawn by the variant that has only the steps that its pieces need.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D uImage;
uniform sampler2D uGlyphs;
in vec2 vUv;
in vec2 vShape;
flat in vec4 vShapeSize;
flat in vec2 vMode;
flat in vec4 vClip;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
#if HAS_CLIP
    vec2 pixel = gl_FragCoord.xy;
    if (pixel.x < vClip.x || pixel.y < vClip.y || pixel.x >= vClip.z || pixel.y >= vClip.w) discard;
#endif
#if HAS_IMAGE && HAS_GLYPHS
    vec4 picture = texture(uImage, vUv);
    float glyph = texture(uGlyphs, vUv).r;
    color *= vMode.x > 1.5 ? vec4(1.0, 1.0, 1.0, glyph) : (vMode.x > 0.5 ? picture : vec4(1.0));
#elif HAS_IMAGE
    if (vMode.x > 0.5) color *= texture(uImage, vUv);
#elif HAS_GLYPHS
    if (vMode.x > 1.5) color.a *= texture(uGlyphs, vUv).r;
#endif
#if HAS_SHAPE
    if (vShapeSize.x > 0.0) {
        vec2 q = abs(vShape) - vShapeSize.xy + vec2(vShapeSize.z);
        float distance = (length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShapeSize.z) / vMode.y;
        float cover = clamp(0.5 - distance, 0.0, 1.0);
        if (vShapeSize.w > 0.0) cover *= clamp(0.5 + distance + vShapeSize.w / vMode.y, 0.0, 1.0);
        color.a *= cover;
    }
#endif
    fragColor = color;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("widget shader: ") + log);
    }
    return shader;
}

GLuint Link(unsigned features) {
    const std::string defines = std::string("#version 300 es\n") + "#define HAS_IMAGE " +
                                ((features & UiMesh::kImage) ? "1" : "0") + "\n" + "#define HAS_GLYPHS " +
                                ((features & UiMesh::kGlyphs) ? "1" : "0") + "\n" + "#define HAS_SHAPE " +
                                ((features & UiMesh::kShape) ? "1" : "0") + "\n" + "#define HAS_CLIP " +
                                ((features & UiMesh::kClip) ? "1" : "0") + "\n";
    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, (defines + kFragmentShader).c_str());
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("widget shader did not link");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uImage"), 0);
    glUniform1i(glGetUniformLocation(program, "uGlyphs"), 1);
    return program;
}

struct Pipeline {
    // A variant is made the first time a run needs it. Each holds about a megabyte of a software rasteriser's memory
    // and few screens use more than a handful, nearly all of them already in the menus; a small one links in a few
    // milliseconds.
    std::array<GLuint, UiMesh::kFeatureCount> programs{};
    std::array<GLint, UiMesh::kFeatureCount> screens{};
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    // Bound where a run needs no picture or no glyphs.
    std::shared_ptr<Texture> blank;

    Pipeline() {
        static const std::uint8_t white[4] = {255, 255, 255, 255};
        blank = Texture::FromPixels(1, 1, white);
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto attribute = [](GLuint index, int count, GLenum type, bool normalised, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, type, normalised ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, x));
        attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, u));
        attribute(2, 2, GL_FLOAT, false, offsetof(UiVertex, shapeX));
        attribute(3, 4, GL_FLOAT, false, offsetof(UiVertex, halfWidth));
        attribute(4, 2, GL_FLOAT, false, offsetof(UiVertex, mode));
        attribute(5, 4, GL_FLOAT, false, offsetof(UiVertex, clip));
        attribute(6, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
        glBindVertexArray(0);
    }

    void Use(unsigned features) {
        if (!programs[features]) {
            programs[features] = Link(features);
            screens[features] = glGetUniformLocation(programs[features], "uScreen");
        }
        glUseProgram(programs[features]);
    }
};

// Made again for a new drawing context. What the old one held went with it, so its names are never deleted: they
// could stand for something else in the new one. Only its texture would delete one, and it is kept aside.
Pipeline& ThePipeline() {
    static Pipeline* pipeline = nullptr;
    static unsigned generation = 0;
    if (pipeline && generation != Window::ContextGeneration()) {
        static auto* gone = new std::vector<std::shared_ptr<Texture>>;
        gone->push_back(pipeline->blank);
        delete pipeline;
        pipeline = nullptr;
        GlyphAtlas::ForgetTextures();
    }
    if (!pipeline) {
        generation = Window::ContextGeneration();
        pipeline = new Pipeline;
    }
    return *pipeline;
}

UiMesh& TheMesh() {
    static UiMesh mesh;
    return mesh;
}

// Whether the mesh holds this frame's widgets, built while the 3D picture was drawn.
bool built = false;

}  // namespace

void UiRenderer::Prepare() {
    ThePipeline();
}

void UiRenderer::Build() {
    if (!Window::Current()) {
        // The overlay hook promises a viewport over the whole window, so it is the window's size.
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        UiScreen::SetSize({static_cast<float>(viewport[2]), static_cast<float>(viewport[3])});
    }
    UiSystem::LayOut();
    // A new drawing context drops the glyph pages, which must happen before the texts take theirs.
    ThePipeline();

    UiMesh& mesh = TheMesh();
    mesh.Clear();
    for (const ShownGraphic& shown : UiSystem::Shown()) {
        if (shown.opacity <= 0 || shown.clip.IsEmpty()) continue;
        shown.graphic->Fill(mesh, shown.opacity, shown.clip);
    }
    const Vec2 screen = UiScreen::Size();
    mesh.Finish({0, 0, screen.x, screen.y});
    built = true;
}

int UiRenderer::Draw() {
    if (!built) Build();
    built = false;
    const UiMesh& mesh = TheMesh();
    const Vec2 screen = UiScreen::Size();
    if (mesh.Indices().empty()) return 0;
    GlyphAtlas::UploadChanges();

    Pipeline& pipeline = ThePipeline();
    glBindVertexArray(pipeline.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, pipeline.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(UiVertex)),
                 mesh.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STREAM_DRAW);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int calls = 0;
    for (const UiMesh::Run& run : mesh.Runs()) {
        if (run.indexCount == 0) continue;
        pipeline.Use(run.features);
        glUniform2f(pipeline.screens[run.features], screen.x, screen.y);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, (run.image ? *run.image : *pipeline.blank).NativeHandle());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, (run.glyphs ? *run.glyphs : *pipeline.blank).NativeHandle());
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(run.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace dravelin
