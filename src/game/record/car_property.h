#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_record.h"

namespace dravelin {

// What the player has done to one owned car: paint, tint, bought and fitted parts, chassis tuning, upgrade levels.
// Colours are [r, g, b, a] in 0..1, null until first chosen; a selection of -1 is the stock part or none. Fields that
// no feature reads still travel, so a record that came from elsewhere keeps them.
struct CarProperty {
    static constexpr int kDecalSlots = 4;
    static constexpr int kNone = -1;
    // Tuning and the unused seat and hood values start at these until the player changes them.
    static constexpr float kUntuned = -1;
    static constexpr float kUnsetPosition = -99;
    static constexpr float kStockSuspension = 0.2f;

    std::string carName;
    // Its fifth element, when present, is the paint finish.
    std::optional<std::vector<float>> carBodyColor;
    std::optional<std::vector<float>> carGlassColor;
    std::optional<std::vector<float>> carBody2Color;
    std::optional<std::vector<float>> carBodyCandyColor;
    std::optional<std::vector<float>> carLightColor;
    std::optional<std::vector<float>> carCaliberColor;
    std::optional<std::vector<float>> carJantColor;
    std::optional<std::vector<float>> carJantCandyColor;
    std::optional<std::vector<float>> carTireColor;
    std::optional<std::vector<float>> carSpoilerColor;
    std::optional<std::vector<float>> carSpoilerCandyColor;
    std::optional<std::vector<float>> carSpoilerColor2;
    std::optional<std::vector<float>> carWindowColor;
    float carBodyCurrentMetallic = 0;
    float carBodyCurrentSmoot = 0;
    float carWindow = kNone;
    // The paint finish when the body colour has no fifth element.
    int matIndex = 0;
    int JantmatIndex = 0;
    int SpomatIndex = 0;
    float carFrontSuspension = kStockSuspension;
    float carRearSuspension = kStockSuspension;
    float carFrontCamber = kUntuned;
    float carRearCamber = kUntuned;
    float carSpacerFront = kUntuned;
    float carSpacerRear = kUntuned;
    float carJantSize = kUntuned;
    int currentCarRearLightColor = kNone;
    std::vector<int> carRearLightColor;
    std::optional<std::vector<std::string>> carBuyedPlate;
    std::optional<std::string> carCurrentPlate;
    std::optional<std::string> carCurrentPlateName;
    int carCurrentPlateType = 0;
    int carCurrentPowerLvl = 0;
    int carCurrentBrakeLvl = 0;
    int carCurrentGripLvl = 0;
    int carCurrentSpeedLvl = 0;
    int carCurrentNitroLvl = 0;
    // Only the starter car's first entry sets it; the fuel itself is kept per car elsewhere in the record.
    float carCurrentFuel = 0;
    float carCurrentFuelTimer = 0;
    int carPoliceLight = kNone;
    int currentCarPlateOff = kNone;
    int currentExtOff = kNone;
    int currentCarNeon = kNone;
    std::vector<int> carNeon;
    int currentCarJant = kNone;
    std::vector<int> carJant;
    int currentCarHorn = kNone;
    std::vector<int> carHorn;
    int currentCarSpoiler = kNone;
    std::vector<int> carSpoiler;
    int currentCarRoof = kNone;
    std::vector<int> carRoof;
    int carNeonIndex = kNone;
    std::optional<std::vector<float>> carNeonColor;
    int currentLunarIndex = kNone;
    float carSeatSettings = 0;
    float carHoodHeight = kUnsetPosition;
    float carHoodWeight = kUnsetPosition;
    float carHoodXeight = kUnsetPosition;
    float carSWHeight = kUnsetPosition;
    float carSWWeight = kUnsetPosition;
    float carSWJeight = kUnsetPosition;
    int currentTruckTrailer = kNone;
    std::vector<int> trucktrailer;
    int currentExhaust = kNone;
    std::vector<int> carExhaust;
    std::vector<int> currentDecal = std::vector<int>(kDecalSlots, kNone);

    void Members(JsonMembers& member);
};

// The body's paint finish: the colour's fifth element when it has one, else matIndex.
int PaintFinishOf(const CarProperty& car);

}  // namespace dravelin
