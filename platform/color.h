#pragma once
// Colours as the program names them: 0x00BBGGRR (red in the low byte), or a
// negative system colour code -(index + 1). Resolved only when drawing.
#include <cstdint>

class QColor;

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours, -(index + 1) of the system's colour table.
constexpr TColor SystemColor(int index) { return -(index + 1); }
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

// The colour to draw with, system colours taken from the current palette.
QColor ColorToQColor(TColor color);
// The 0x00BBGGRR form of a drawn colour.
TColor ColorFromQColor(const QColor& color);
// The 32-bit pixel (0xFFRRGGBB) that draws a colour.
std::uint32_t ColorToPixel(TColor color);
