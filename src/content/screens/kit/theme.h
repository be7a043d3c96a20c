#pragma once

#include "engine/core/color.h"
#include "engine/ui/font.h"

// The look of every screen: one accent for the main action and the selection, dark panels, light text.
// Sizes are reference units of the 1920 x 1080 canvas.
namespace dravelin::kit {

inline constexpr Color kAccent = Color::Hex(0xF26F00);
inline constexpr Color kAccentHover = Color::Hex(0xFF8A26);
inline constexpr Color kAccentPressed = Color::Hex(0xC95A00);
inline constexpr Color kPanel = Color::Hex(0x0C0F14, 0.8f);
// A panel over a dimmed screen: nearly solid, and darker than the buttons on it.
inline constexpr Color kDialogFill = Color::Hex(0x0C0F14, 0.96f);
inline constexpr Color kPanelRaised = Color::Hex(0x1B2029, 0.92f);
inline constexpr Color kPanelHover = Color::Hex(0x343C4A, 0.95f);
inline constexpr Color kPanelPressed = Color::Hex(0x10141A, 0.95f);
inline constexpr Color kDisabled = Color::Hex(0x2A3039, 0.85f);
inline constexpr Color kText = Color::Hex(0xF4F6F8);
inline constexpr Color kMuted = Color::Hex(0x9AA4B2);
inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kCash = Color::Hex(0x4CD07D);
inline constexpr Color kTrack = Color::Hex(0x3A414C);
inline constexpr Color kDim = Color::Hex(0x000000, 0.6f);

inline constexpr float kRadius = 12;
inline constexpr float kMargin = 48;
inline constexpr float kGap = 16;
inline constexpr float kControlHeight = 88;
inline constexpr float kOutline = 4;
inline constexpr float kPressedScale = 0.96f;

inline constexpr float kSmallText = 24;  // Nothing is smaller than 22.
inline constexpr float kBodyText = 30;
inline constexpr float kButtonText = 34;
inline constexpr float kTitleText = 48;
inline constexpr float kBigNumber = 72;
inline constexpr float kIconSize = 44;

inline constexpr FontStyle kFont = FontStyle::Bold;
inline constexpr FontStyle kTitleFont = FontStyle::BoldItalic;

// Glyphs of the icon font.
namespace icon {
inline constexpr const char* kBack = "\xEE\x97\x84";          // U+E5C4
inline constexpr const char* kChevronRight = "\xEE\x97\x8C";  // U+E5CC
inline constexpr const char* kClose = "\xEE\x97\x8D";         // U+E5CD
inline constexpr const char* kCheck = "\xEE\x97\x8A";         // U+E5CA
inline constexpr const char* kLock = "\xEE\xA2\x97";          // U+E897
inline constexpr const char* kGold = "\xEE\x89\xA3";          // U+E263
inline constexpr const char* kCash = "\xEE\x94\xBE";          // U+E53E
inline constexpr const char* kCar = "\xEE\x94\xB1";           // U+E531
inline constexpr const char* kSettings = "\xEE\xA2\xB8";      // U+E8B8
inline constexpr const char* kGarage = "\xEE\xA1\xA9";        // U+E869
inline constexpr const char* kStore = "\xEE\xA3\x91";         // U+E8D1
inline constexpr const char* kTrophy = "\xEE\xA8\xA3";        // U+EA23
inline constexpr const char* kGift = "\xEE\xA3\xB6";          // U+E8F6
inline constexpr const char* kFuel = "\xEE\x95\x86";          // U+E546
inline constexpr const char* kCamera = "\xEE\x81\x8B";        // U+E04B
}  // namespace icon

}  // namespace dravelin::kit
