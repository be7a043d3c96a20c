/*
 * Draws a frame: cameras with a target of their own first, then the window's cameras, then the
 * overlay hooks. The window's 3D picture goes straight to framebuffer 0 when it has full size and
 * no image material; otherwise it is drawn into state.scene and brought over by DrawImagePass.
 * Initialize must run with a window open, and it subscribes OnDrawPhase, which drives the warm-up
 * and RenderFrame. Everything shares the one State below, so a change of scale takes effect when
 * the next frame computes its size.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_registry.h"
#include "engine/render/material.h"
#include "engine/render/programs.h"
#include "engine/render/quality.h"
#include "engine/render/render_hooks.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_pass.h"
#include "engine/render/texture.h"
#include "engine/render/view_matrices.h"
#include "engine/scene/frame_loop.h"

namespace dravelin {
namespace {

constexpr float kMinRenderScale = 0.25f;

struct State {
    bool initialized = false;
    // Outlives Shutdown, so a second Initialize does not subscribe the draw phase twice and draw
    // each frame twice.
    bool subscribed = false;
    bool drawing = true;
    bool software = false;
    bool anisotropic = false;
    // Frames to pass before the scene pass is warmed up: the first picture comes first.
    int framesBeforeWarmUp = -1;
    float renderScale = 1;
    RenderStats stats;
    // The window's 3D picture, when it cannot go straight into the window.
    std::shared_ptr<RenderTarget> scene;
    GLuint screenArray = 0;
};

State state;

// Never below 1 by 1, even without a window, so sizes derived from it stay usable.
PixelSize WindowSize() {
    const Window* window = Window::Current();
    if (!window) return {1, 1};
    const PixelSize size = window->Size();
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

// Rounds to the nearest pixel: a window 1366 wide at scale 0.25 gives 341.5, hence 342. Very small
// windows still keep one pixel.
PixelSize ScaledSize(PixelSize window) {
    const auto scaled = [](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * state.renderScale)));
    };
    return {scaled(window.width), scaled(window.height)};
}

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        // The whole name is compared, so a longer extension name that merely contains this one
        // does not count.
        if (extension && std::strcmp(extension, name) == 0) return true;
    }
    return false;
}

// Sorts a copy, leaving the registry's own order alone. Cameras of equal depth keep their registry
// order, so their pictures do not swap from frame to frame.
std::vector<Camera*> CamerasByDepth() {
    std::vector<Camera*> cameras = DrawRegistry::cameras.Items();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void DrawIntoTarget(Camera& camera, RenderStats& stats) {
    const RenderTarget& target = *camera.target;
    DrawCameraView(camera, {target.DrawFramebuffer(), target.Width(), target.Height()}, stats);
    // Done after each camera, so the target's texture is complete before a later camera can show
    // it.
    target.Resolve();
}

// The picture reaches the window through the camera's image material, or unchanged.
void DrawImagePass(const Material* material, const Texture& source, PixelSize window, RenderStats& stats) {
    // A material with another shader, or one without its lookup table, falls back to the plain
    // copy.
    const bool grading = material && material->Shader() == "ColorGrading" && material->GetTexture("_LUT");
    const Program& program = GetProgram(grading ? ProgramId::Grading : ProgramId::Copy);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.width, window.height);
    // The triangle has to cover the window whatever the scene pass left enabled: depth, culling or
    // blending could drop or mix its pixels.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(program.handle);
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, source.NativeHandle());
    if (grading) {
        glActiveTexture(GL_TEXTURE0 + kLutUnit);
        glBindTexture(GL_TEXTURE_2D, material->GetTexture("_LUT")->NativeHandle());
        glUniform1f(program[Uniform::Contribution], material->GetFloat("_Contribution"));
    }
    glBindVertexArray(state.screenArray);
    // One triangle covers the screen. The vertex array gets no buffers here, but one still has to
    // be bound by name.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls += 1;
    stats.triangles += 1;
}

void DrawWindowCameras(const std::vector<Camera*>& cameras, RenderStats& stats) {
    const PixelSize window = WindowSize();
    std::vector<Camera*> onWindow;
    for (Camera* camera : cameras) {
        if (!camera->target) onWindow.push_back(camera);
    }
    const Material* image = nullptr;
    for (const Camera* camera : onWindow) {
        // The last one found wins, so with several image materials the camera of greatest depth
        // decides for the whole window.
        if (camera->imageMaterial) image = camera->imageMaterial.get();
    }
    // At full size the 3D picture goes straight into the window, multisampled as the window is. A picture of its
    // own is multisampled only on a graphics card: a software rasteriser resolves one far slower than the window's.
    const PixelSize size = ScaledSize(window);
    const int samples = state.software ? 0 : Quality::Samples();
    const bool direct = size == window && !image;
    if (direct) {
        // Frees the separate picture as soon as it is not needed; going back below full size makes
        // a new one.
        state.scene.reset();
    } else if (!state.scene || state.scene->Width() != size.width || state.scene->Height() != size.height ||
               state.scene->Samples() != samples) {
        state.scene = RenderTarget::Make(size.width, size.height, samples);
    }

    const PassTarget target{direct ? 0u : state.scene->DrawFramebuffer(), size.width, size.height};
    // A first camera that clears no colour would draw over an old or undefined picture, so black
    // is laid down for it. The test for an empty list must come first, because front() needs an
    // element; with no cameras the window simply turns black.
    if (onWindow.empty() || onWindow.front()->clear == ClearMode::Nothing ||
        onWindow.front()->clear == ClearMode::DepthOnly) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, size.width, size.height);
        // glClear obeys the depth mask, so with writing left off the old depth would survive.
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : onWindow) DrawCameraView(*camera, target, stats);
    // The rasteriser starts on the picture while the widgets make their triangles.
    glFlush();
    RenderHooks::PrepareOverlay.Raise();
    if (!direct) {
        // Must come before the image pass, which samples the texture that this fills.
        state.scene->Resolve();
        DrawImagePass(image, *state.scene->ColorTexture(), window, stats);
    }
}

// Widgets find the window's framebuffer bound, covering the window, with no depth test or face culling.
void PrepareOverlay() {
    const PixelSize window = WindowSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.width, window.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// The warm-up runs between the first picture and the second, whether frames are drawn or not, so it is over long
// before a race.
void OnDrawPhase() {
    // Initialize sets the counter to 1. The first draw phase lowers it to 0 and draws; the second
    // finds 0, warms up and lowers it to -1, where it rests.
    if (state.framesBeforeWarmUp == 0) {
        const auto started = std::chrono::steady_clock::now();
        WarmUpScenePass();
        Log::Info("Renderer: drawing states prepared in {:.0f} ms",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
    if (state.framesBeforeWarmUp >= 0) --state.framesBeforeWarmUp;
    if (state.drawing) Renderer::RenderFrame();
}

}  // namespace

// Does nothing when already initialized. After Shutdown it can run again and makes the GL objects
// anew.
void Renderer::Initialize() {
    if (state.initialized) return;
    if (!Window::Current()) throw std::logic_error("The renderer needs an open window");
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, from which a std::string cannot be built.
    const std::string renderer = name ? name : "";
    // Recognised by name alone. The result turns off multisampling of the separate picture and
    // anisotropic filtering, even where the extension is offered.
    state.software = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
                     renderer.find("Software") != std::string::npos;
    state.anisotropic = !state.software && HasExtension("GL_EXT_texture_filter_anisotropic");
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const Clock::time_point started = Clock::now();
    CompilePrograms();
    InitializeScenePass();
    glGenVertexArrays(1, &state.screenArray);
    state.framesBeforeWarmUp = 1;
    Log::Info("Renderer: shaders compiled in {:.0f} ms", milliseconds(Clock::now() - started));
    // Set after the steps above have finished, so an exception from one of them leaves RenderFrame
    // doing nothing.
    state.initialized = true;
    if (!state.subscribed) {
        FrameLoop::At(Phase::Draw).Subscribe(&OnDrawPhase);
        state.subscribed = true;
    }
    Log::Info("Renderer: ready on {}{}", renderer, state.software ? ", a software rasteriser" : "");
}

// The GL objects go while the window should still be open, since RenderTarget deletes nothing
// without one. The draw phase stays subscribed, but RenderFrame returns at once and the counter at
// -1 prevents a warm-up. Render scale and the drawing switch keep their values.
void Renderer::Shutdown() {
    if (!state.initialized) return;
    state.scene.reset();
    state.framesBeforeWarmUp = -1;
    ShutdownScenePass();
    glDeleteVertexArrays(1, &state.screenArray);
    DeletePrograms();
    state.initialized = false;
}

bool Renderer::IsInitialized() {
    return state.initialized;
}

void Renderer::SetDrawingEnabled(bool enabled) {
    state.drawing = enabled;
}

bool Renderer::DrawingEnabled() {
    return state.drawing;
}

void Renderer::RenderFrame() {
    if (!state.initialized || !Window::Current()) return;
    RenderStats stats;
    const std::vector<Camera*> cameras = CamerasByDepth();
    // Targets come before the window, so a material there can show a picture from this same frame.
    for (Camera* camera : cameras) {
        if (camera->target) DrawIntoTarget(*camera, stats);
    }
    DrawWindowCameras(cameras, stats);
    PrepareOverlay();
    // Stored before the overlay hook, so its handlers read this frame's counts. What they draw
    // themselves is not added.
    state.stats = stats;
    RenderHooks::DrawOverlay.Raise();
}

// Draws one camera outside the frame, and does nothing for a camera without a target. Its counts
// are thrown away, so Stats still describes the last whole frame.
void RenderCameraNow(Camera& camera) {
    if (!state.initialized || !camera.target) return;
    RenderStats stats;
    DrawIntoTarget(camera, stats);
    // Resolve returns early for a target without samples and leaves it bound, so the window's
    // framebuffer is bound again here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::SetRenderScale(float scale) {
    // std::clamp would let NaN through, so values that are not finite become 1. Others are
    // limited: 0.1 becomes 0.25 and 3 becomes 1.
    state.renderScale = std::isfinite(scale) ? std::clamp(scale, kMinRenderScale, 1.0f) : 1.0f;
}

float Renderer::RenderScale() {
    return state.renderScale;
}

// Computed from the window and the scale, so it also holds before the first frame and when no
// separate picture exists.
PixelSize Renderer::SceneSize() {
    return ScaledSize(WindowSize());
}

const RenderStats& Renderer::Stats() {
    return state.stats;
}

// Rows come bottom first. Framebuffer 0 stays bound afterwards.
Image Renderer::ReadPixels() {
    const PixelSize size = WindowSize();
    Image image{size.width, size.height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

bool Renderer::IsSoftwareRasterizer() {
    return state.software;
}

bool Renderer::SupportsAnisotropicFiltering() {
    return state.anisotropic;
}

}  // namespace dravelin
