#pragma once

namespace dravelin::screens {

// Gives the local ad network its screens and its offers: the game's own cars.
void InstallHouseAds();

}  // namespace dravelin::screens
