#pragma once
// Logical font descriptions and the font handles made from them. An HFONT
// owns its handle: the maker hands it over, and the font object it is moved
// into keeps it until that font changes.
#include <array>
#include <cstdint>
#include <memory>

// Font weights.
constexpr std::int16_t FW_NORMAL = 400;
constexpr std::int16_t FW_BOLD = 700;

// The system's logical font record, the fields a font is made from: heights
// negative for a character height, positive for a cell height, both in pixels;
// the face name ends with a zero.
struct TLogFont {
    std::int16_t Height = 0;
    std::int16_t Weight = FW_NORMAL;
    std::uint8_t Italic = 0;
    std::uint8_t Underline = 0;
    std::uint8_t StrikeOut = 0;
    std::array<char, 32> FaceName{};
};

class TFontHandle {
public:
    explicit TFontHandle(const TLogFont& logFont);
    ~TFontHandle();
    TFontHandle(const TFontHandle&) = delete;
    TFontHandle& operator=(const TFontHandle&) = delete;

    const TLogFont& LogFont() const { return logFont_; }
    // How many handles exist now, so that a leak can be seen.
    static int LiveCount();

private:
    TLogFont logFont_;
};

using HFONT = std::unique_ptr<TFontHandle>;

// A new handle for the description.
HFONT CreateFontIndirect(const TLogFont& logFont);
