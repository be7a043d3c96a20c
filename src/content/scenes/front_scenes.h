#pragma once

namespace dravelin::scenes {

inline constexpr int kIntroBuildIndex = 0;
inline constexpr int kMainMenuBuildIndex = 1;

// The intro (build index 0) and the showroom of the main menu (build index 1).
void RegisterFrontScenes();

}  // namespace dravelin::scenes
