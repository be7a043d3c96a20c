#pragma once

namespace dravelin::scenes {

// The main menu: the showroom studio with every catalogue car, its camera and its screens.
void BuildMainMenuScene();

}  // namespace dravelin::scenes
