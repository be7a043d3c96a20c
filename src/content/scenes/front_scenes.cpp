/*
 * Registers the intro and the main menu by name and build index, each with the function that
 * builds it.
 */
#include "content/scenes/front_scenes.h"

#include "content/scenes/intro_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "engine/scene/scenes.h"
#include "game/front/intro.h"

namespace dravelin::scenes {

void RegisterFrontScenes() {
    Scenes::Register({"Intro", kIntroBuildIndex, BuildIntroScene});
    Scenes::Register({std::string(Intro::kMainMenuScene), kMainMenuBuildIndex, BuildMainMenuScene});
}

}  // namespace dravelin::scenes
