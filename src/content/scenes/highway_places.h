#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "game/race/gameplay_handler.h"

namespace dravelin::scenes {

// What tells one highway from another: its light and air, and the road, weather and traffic made for it.
struct HighwayPlace {
    std::string_view scene;
    int buildIndex = 0;
    ZD_GamePlayHandler::DayOrNight dayOrNight = ZD_GamePlayHandler::DayOrNight::Day;
    Color skyZenith, skyHorizon, skyGround;
    float cloudCover = 0;
    Color ambientSky, ambientGround;
    float ambientIntensity = 1;
    Color hazeColor;
    float hazeStart = 0, hazeEnd = 0;  // m
    float exposure = 1;
    Vec3 sunAngles;  // degrees
    Color sunColor;
    float sunIntensity = 1;
    bool sunShadows = true;
    bool wetRoad = false;
    bool lampsLit = false;
    // Templates of this highway's road and weather; a highway without them drives on a plain road in dry air.
    std::string_view roadTemplate;
    std::string_view weatherTemplate;
};

const std::array<HighwayPlace, 3>& HighwayPlaces();

}  // namespace dravelin::scenes
