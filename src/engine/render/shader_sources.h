#pragma once

namespace dravelin::shader_sources {

// The GLSL of the renderer's programs. Each stage begins with its #version line and the defines of its variant.
extern const char* const kMeshVertex;
extern const char* const kScreenVertex;
extern const char* const kSkyVertex;
extern const char* const kAtmosphere;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kParticlesFragment;
extern const char* const kSkyFragment;
extern const char* const kDepthFragment;
extern const char* const kCopyFragment;
extern const char* const kGradingFragment;

}  // namespace dravelin::shader_sources
