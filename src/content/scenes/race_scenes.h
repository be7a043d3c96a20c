#pragma once

namespace dravelin::scenes {

// The three highways, "HighwaySunny", "HighwayNight" and "HighwayRainy", at build indices 2, 3 and 4.
void RegisterRaceScenes();

}  // namespace dravelin::scenes
