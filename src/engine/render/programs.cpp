/*
 * Builds the renderer's shader programs from shared sources and per-program switches, and keeps
 * them in one array indexed by ProgramId. A recipe says what goes into each program; Link compiles
 * both stages, links them and looks up the uniforms. CompilePrograms and CompileShadowPrograms
 * fill groups of slots ahead of use, and GetProgram links whatever is still lacking when it is
 * asked for. A handle of 0 marks an empty slot throughout. Compiling, linking and deleting need a
 * current GL context.
 */
#include "engine/render/programs.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/quality.h"
#include "engine/render/shader_sources.h"

namespace dravelin {
namespace {

namespace src = shader_sources;

// GLSL wants the version directive before anything else, so this must stay the first part of each
// source.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Holds bare pointers and owns none of the texts, which must outlive it.
struct Recipe {
    const char* name;
    const char* defines;
    const char* vertex;
    const char* fragment;
    bool atmosphere;
};

// The recipes come in the order of ProgramId, as an id is used directly as the index. A new id
// needs its recipe at the same place.
std::vector<Recipe> MakeRecipes() {
    std::vector<Recipe> recipes;
    constexpr int kLitVariants = static_cast<int>(ProgramId::Unlit);
    // Static, as the recipes keep pointers into these strings. The reserve matters as much:
    // growing the vector would move the strings, and a short one keeps its text inside itself, so
    // earlier pointers would dangle.
    static std::vector<std::string> names, defines;
    names.reserve(kLitVariants);
    defines.reserve(kLitVariants);
    for (int i = 0; i < kLitVariants; ++i) {
        // Undoes LitVariant's sum. For 16: 16 % 3 = 1 is textured, 16 % 6 = 4 has shadows, and 16
        // / 6 = 2 is the set of 4 lights, hence "lit textured shadowed with 4 lights".
        const int kind = i % 3;
        const bool shadows = i % 6 >= 3;
        const int lights = LightSetSize(LightSetOfProgram(static_cast<ProgramId>(i)));
        names.push_back(std::string("lit") +
                        (kind == 1   ? " textured"
                         : kind == 2 ? " cutout"
                                     : "") +
                        (shadows ? " shadowed" : "") +
                        (lights > 0 ? " with " + std::to_string(lights) + " lights" : ""));
        // Cutout sets both switches, since it needs the texture whose alpha it tests.
        defines.push_back(std::string(kind >= 1 ? "#define TEXTURED\n" : "") + (kind == 2 ? "#define CUTOUT\n" : "") +
                          (shadows ? "#define SHADOWS\n" : "") +
                          (lights > 0 ? "#define LIGHTS " + std::to_string(lights) + "\n" : ""));
        recipes.push_back({names.back().c_str(), defines.back().c_str(), src::kMeshVertex, src::kLitFragment, true});
    }
    const Recipe others[] = {
        {"unlit", "", src::kMeshVertex, src::kUnlitFragment, true},
        {"unlit textured", "#define TEXTURED\n", src::kMeshVertex, src::kUnlitFragment, true},
        {"unlit cutout", "#define TEXTURED\n#define CUTOUT\n", src::kMeshVertex, src::kUnlitFragment, true},
        {"particles", "", src::kMeshVertex, src::kParticlesFragment, true},
        {"sky", "", src::kSkyVertex, src::kSkyFragment, true},
        {"depth", "", src::kMeshVertex, src::kDepthFragment, false},
        {"depth cutout", "#define CUTOUT\n", src::kMeshVertex, src::kDepthFragment, false},
        {"copy", "", src::kScreenVertex, src::kCopyFragment, false},
        {"grading", "", src::kScreenVertex, src::kGradingFragment, false},
    };
    // The 24 lit recipes end where Unlit begins, so these nine take the ids from 24 to 32.
    recipes.insert(recipes.end(), std::begin(others), std::end(others));
    return recipes;
}

// Made once: the recipes point into the texts of their names and switches.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = MakeRecipes();
    return recipes;
}

// In the order of Uniform.
constexpr const char* kUniformNames[] = {
    "uModel",
    "uNormalMatrix",
    "uViewProjection",
    "uInverseViewProjection",
    "uShadowMatrix",
    "uTextureTransform",
    "uEye",
    "uColor",
    "uEmission",
    "uSurface",
    "uSpecColor",
    "uFresnelColor",
    "uCutoff",
    "uGroundY",
    "uMainTexture",
    "uShadowMap",
    "uShadowTexel",
    "uShadowBias",
    "uSkyZenith",
    "uSkyHorizon",
    "uSkyGround",
    "uCloudCover",
    "uSunDirection",
    "uSunColor",
    "uAmbientSky",
    "uAmbientGround",
    "uFogColor",
    "uFog",
    "uStudio",
    "uExposure",
    "uTime",
    "uLightPosition",
    "uLightColor",
    "uLightDirection",
    "uLightRow",
    "uSource",
    "uLut",
    "uContribution",
};
// Catches a name added or left out, but not two swapped: the order has to be kept by hand.
static_assert(std::size(kUniformNames) == static_cast<std::size_t>(Uniform::Count));

std::array<Program, static_cast<std::size_t>(ProgramId::Count)> programs;

GLuint CompileStage(GLenum stage, const Recipe& recipe, const char* body) {
    // GL joins the parts in this order, so the switches are defined before the code that tests
    // them. The atmosphere's functions go into fragment stages only, ahead of the body that calls
    // them.
    const char* parts[] = {kHeader, recipe.defines,
                           recipe.atmosphere && stage == GL_FRAGMENT_SHADER ? src::kAtmosphere : "", body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(std::size(parts)), parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Read before the shader is deleted, as its log goes with it.
        char log[4096] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("The ") + recipe.name + " shader did not compile: " + log);
    }
    return shader;
}

Program Link(const Recipe& recipe) {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, recipe, recipe.vertex);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, recipe, recipe.fragment);
    Program program;
    program.handle = glCreateProgram();
    glAttachShader(program.handle, vertex);
    glAttachShader(program.handle, fragment);
    glLinkProgram(program.handle);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program.handle, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetProgramInfoLog(program.handle, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("The ") + recipe.name + " shader did not link: " + log);
    }
    for (int i = 0; i < static_cast<int>(Uniform::Count); ++i) {
        // A uniform that the program lacks, or that its compiler dropped, gives -1, and GL ignores
        // values sent there.
        program.uniforms[i] = glGetUniformLocation(program.handle, kUniformNames[i]);
    }
    // Sampler units can be set only on the program in use, and they never change afterwards. This
    // leaves the new program in use without the pass state's knowledge, so compiling in the middle
    // of a pass calls for ResetPassState before drawing goes on.
    glUseProgram(program.handle);
    glUniform1i(program[Uniform::MainTexture], kMainTextureUnit);
    glUniform1i(program[Uniform::ShadowMap], kShadowMapUnit);
    // Shares unit 0 with the main texture.
    glUniform1i(program[Uniform::Source], kMainTextureUnit);
    glUniform1i(program[Uniform::Lut], kLutUnit);
    return program;
}

}  // namespace

bool WaitsForItsLevel(ProgramId id) {
    // Compares sets, not numbers of lights: with 3 lights allowed, the set of 4 is ready and only
    // the set of 8 waits.
    return IsLit(id) && LightSetOfProgram(id) > LightSetOf(Quality::Current().pixelLights);
}

// Filled slots are skipped, so another call after a rise in quality links just the variants that
// the new level admits.
void CompilePrograms() {
    const std::vector<Recipe>& recipes = Recipes();
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const auto id = static_cast<ProgramId>(i);
        if (!programs[i].handle && !IsCompiledWhenWanted(id) && !WaitsForItsLevel(id))
            programs[i] = Link(recipes.at(i));
    }
}

void CompileShadowPrograms() {
    if (ShadowProgramsReady()) return;
    const std::vector<Recipe>& recipes = Recipes();
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (!programs[i].handle && IsShadowProgram(static_cast<ProgramId>(i))) programs[i] = Link(recipes.at(i));
    }
    Log::Info("Renderer: shadow programs compiled");
}

bool ShadowProgramsReady() {
    // Depth stands for them all. It comes after the shadowed lit variants in the array, so if one
    // of those fails to compile, this stays false and the next CompileShadowPrograms goes on with
    // those still lacking.
    return programs[static_cast<std::size_t>(ProgramId::Depth)].handle != 0;
}

void DeletePrograms() {
    for (Program& program : programs) {
        if (program.handle) glDeleteProgram(program.handle);
        // Back to a handle of 0, so that the programs can be compiled anew in a later context.
        program = {};
    }
}

// The reference stays valid as the array never moves, though its contents go with DeletePrograms.
// The first request for an empty slot compiles and links on the spot, which can hold up the frame
// and can throw.
const Program& GetProgram(ProgramId id) {
    Program& program = programs[static_cast<std::size_t>(id)];
    if (!program.handle) {
        const Recipe& recipe = Recipes().at(static_cast<std::size_t>(id));
        program = Link(recipe);
        Log::Info("Renderer: the {} program compiled when first wanted", recipe.name);
    }
    return program;
}

}  // namespace dravelin
