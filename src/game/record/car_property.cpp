/*
 * Names the fields of a car's record for JSON and works out the body's paint finish from them.
 * Members hands each field, by key and by reference, to the visitor it is given. PaintFinishOf
 * only reads the record, and reconciles the two places where a finish can be kept.
 */
#include "game/record/car_property.h"

#include <cmath>

namespace dravelin {

// The strings are the stored keys, odd spellings included. Renaming a C++ field must leave its
// string alone, or the values in existing records are no longer found. A new field needs an entry
// here as well, otherwise it stays out of the JSON.
void CarProperty::Members(JsonMembers& member) {
    member("carName", carName), member("carBodyColor", carBodyColor), member("carGlassColor", carGlassColor);
    member("carBody2Color", carBody2Color), member("carBodyCandyColor", carBodyCandyColor);
    member("carLightColor", carLightColor), member("carCaliberColor", carCaliberColor);
    member("carJantColor", carJantColor), member("carJantCandyColor", carJantCandyColor);
    member("carTireColor", carTireColor), member("carSpoilerColor", carSpoilerColor);
    member("carSpoilerCandyColor", carSpoilerCandyColor), member("carSpoilerColor2", carSpoilerColor2);
    member("carWindowColor", carWindowColor), member("carBodyCurrentMetallic", carBodyCurrentMetallic);
    member("carBodyCurrentSmoot", carBodyCurrentSmoot), member("carWindow", carWindow);
    member("matIndex", matIndex), member("JantmatIndex", JantmatIndex), member("SpomatIndex", SpomatIndex);
    member("carFrontSuspension", carFrontSuspension), member("carRearSuspension", carRearSuspension);
    member("carFrontCamber", carFrontCamber), member("carRearCamber", carRearCamber);
    member("carSpacerFront", carSpacerFront), member("carSpacerRear", carSpacerRear);
    member("carJantSize", carJantSize), member("currentCarRearLightColor", currentCarRearLightColor);
    member("carRearLightColor", carRearLightColor), member("carBuyedPlate", carBuyedPlate);
    member("carCurrentPlate", carCurrentPlate), member("carCurrentPlateName", carCurrentPlateName);
    member("carCurrentPlateType", carCurrentPlateType), member("carCurrentPowerLvl", carCurrentPowerLvl);
    member("carCurrentBrakeLvl", carCurrentBrakeLvl), member("carCurrentGripLvl", carCurrentGripLvl);
    member("carCurrentSpeedLvl", carCurrentSpeedLvl), member("carCurrentNitroLvl", carCurrentNitroLvl);
    member("carCurrentFuel", carCurrentFuel), member("carCurrentFuelTimer", carCurrentFuelTimer);
    member("carPoliceLight", carPoliceLight), member("currentCarPlateOff", currentCarPlateOff);
    member("currentExtOff", currentExtOff), member("currentCarNeon", currentCarNeon), member("carNeon", carNeon);
    member("currentCarJant", currentCarJant), member("carJant", carJant);
    member("currentCarHorn", currentCarHorn), member("carHorn", carHorn);
    member("currentCarSpoiler", currentCarSpoiler), member("carSpoiler", carSpoiler);
    member("currentCarRoof", currentCarRoof), member("carRoof", carRoof);
    member("carNeonIndex", carNeonIndex), member("carNeonColor", carNeonColor);
    member("currentLunarIndex", currentLunarIndex), member("carSeatSettings", carSeatSettings);
    member("carHoodHeight", carHoodHeight), member("carHoodWeight", carHoodWeight);
    member("carHoodXeight", carHoodXeight), member("carSWHeight", carSWHeight);
    member("carSWWeight", carSWWeight), member("carSWJeight", carSWJeight);
    member("currentTruckTrailer", currentTruckTrailer), member("trucktrailer", trucktrailer);
    member("currentExhaust", currentExhaust), member("carExhaust", carExhaust);
    member("currentDecal", currentDecal);
}

int PaintFinishOf(const CarProperty& car) {
    // Indices count from zero: 0 to 3 are r, g, b and a, so the fifth element is at 4.
    constexpr std::size_t kFinishElement = 4;
    // A null colour or a plain one of four elements fails this test and falls through to matIndex.
    if (car.carBodyColor && car.carBodyColor->size() > kFinishElement) {
        const float finish = (*car.carBodyColor)[kFinishElement];
        // Rounds instead of truncating, so a finish of 2 that came back as 1.9999 still gives 2
        // and not 1. NaN and infinity have no integer value, so they fall back to matIndex too.
        if (std::isfinite(finish)) return static_cast<int>(std::lround(finish));
    }
    return car.matIndex;
}

}  // namespace dravelin
