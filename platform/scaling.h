#pragma once
// Screen resolutions and the sums they take part in. Forms are designed at
// 120 pixels per inch; a form read on a screen of another resolution has its
// positions, sizes and font heights multiplied by ScreenPixelsPerInch / 120,
// each value rounded to the nearest pixel.
#include <QtGlobal>

constexpr int kDesignPixelsPerInch = 120;
// The resolution pictures are drawn for at their designed size.
constexpr int kStandardPixelsPerInch = 96;
// A point is 1/72 inch.
constexpr int kPointsPerInch = 72;

// The logical resolution of the primary screen, in whole pixels per inch.
int ScreenPixelsPerInch();

// number * numerator / denominator, rounded to the nearest whole number,
// halves away from zero; denominator is greater than 0.
int MulDiv(int number, int numerator, int denominator);

class TScaling {
public:
    explicit TScaling(int pixelsPerInch = kDesignPixelsPerInch) : ppi_(pixelsPerInch) {}
    int PixelsPerInch() const { return ppi_; }
    // A designed length on this screen.
    int Scale(int designed) const { return MulDiv(designed, ppi_, kDesignPixelsPerInch); }

private:
    int ppi_;
};

