#pragma once

namespace dravelin::scenes {

// The first scene: the game's start-up managers and the intro, which leads to the main menu.
void BuildIntroScene();

}  // namespace dravelin::scenes
