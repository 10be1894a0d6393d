#pragma once
// A font object: face, height, colour and style, as a form, a control, a
// canvas or a component holds it. Assign copies another font's attributes; a
// handle given to SetHandle is kept until the font changes again.
#include <QFont>
#include <QString>
#include <optional>

#include "color.h"
#include "fonthandle.h"

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

class TFont {
public:
    TFont();

    QString Name() const { return name_; }
    void SetName(const QString& name);
    // Negative: character height in pixels (-17 is 17 pixels); positive:
    // points; 0: the face's own size.
    int Height() const { return height_; }
    void SetHeight(int height);
    // Points, by the screen's pixels per inch.
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    void Assign(const TFont& source);
    // Takes the attributes of handle and keeps it; a null handle is ignored.
    // The handle's cell height is taken as the character height.
    void SetHandle(HFONT handle);

    // The face to draw with, made once for each change of the font.
    QFont ToQFont() const;
    // The attributes of a Qt font, at the screen's resolution.
    void SetFromQFont(const QFont& font);

private:
    // Drops what the old attributes made: the kept handle and the face.
    void Changed() {
        handle_.reset();
        face_.reset();
    }

    QString name_;
    int height_;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    HFONT handle_;
    mutable std::optional<QFont> face_;
};

