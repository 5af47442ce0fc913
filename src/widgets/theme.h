// The look of the game in one place: the ground, cards, buttons, piece colours, type sizes and touch targets.
#pragma once

#include <array>
#include <string>

#include "engine/math.h"

namespace sixfold::theme {

inline const Color kGroundTop = Color::Hex(0x3B2A8C);
inline const Color kGroundBottom = Color::Hex(0x141140);
inline const Color kCard = Color::Hex(0xFBF7FF);
inline const Color kInk = Color::Hex(0x2E2366);      // text on cards
inline const Color kInkSoft = Color::Hex(0x7A6FA8);  // secondary text on cards
inline const Color kTextOnGround = Color::Hex(0xFFFFFF);
inline const Color kTextSoft = Color::Hex(0xC9C0FF);
inline const Color kOutline = Color::Hex(0x1B1247);
inline const Color kShade = Color::Hex(0x0B0828, 0.72f);

inline const std::array<Color, 9> kPieces = {
    Color::Hex(0xFF5D73), Color::Hex(0xFFC933), Color::Hex(0x2FC6F6),
    Color::Hex(0xFF8A2B), Color::Hex(0xA6E84A), Color::Hex(0xB98CFF),
    Color::Hex(0x19B88A), Color::Hex(0xFFB3DC), Color::Hex(0x4D6BFF)};

// Buttons: chunky, rounded, with a lip; one yellow main action a screen.
enum class ButtonStyle { Primary, Secondary, Positive, Danger, Plain };
std::string ButtonSprite(ButtonStyle style);
Color ButtonText(ButtonStyle style);

inline constexpr float kTouchMin = 72;  // layout units
inline constexpr float kButtonHeight = 96;
inline constexpr float kCorner = 28;  // nine-slice border of rounded art
inline constexpr float kTitleSize = 44;
inline constexpr float kBodySize = 32;
inline constexpr float kSmallSize = 26;
inline constexpr float kGap = 24;
// The advertising banner's strip at the bottom of the screen: no control of the game may lie under it.
inline constexpr float kBannerHeight = 100;
inline constexpr float kBannerTop = -640 + kBannerHeight;  // layout y of its upper edge

}  // namespace sixfold::theme
