#pragma once
// A push button with a glyph beside (blGlyphLeft) or above (blGlyphTop) its
// caption, the two centred together. A kind gives caption, glyph and
// behaviour: bkClose ("&Fermer", an open door) closes its window; bkOK ("&OK",
// a check mark) is the window's default button (Enter presses it) and sets
// its modal result to mrOk; bkCustom uses Caption and Glyph as given. The
// caption's & marks the letter reachable with Alt. Enter presses the focused
// button, as Space does.
#include <QPushButton>
#include <optional>

#include "glyph.h"

class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(TButtonStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TPicture Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(TButtonLayout Layout READ Layout WRITE SetLayout)

public:
    enum TBitBtnKind { bkCustom, bkOK, bkClose };
    Q_ENUM(TBitBtnKind)
    enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };
    Q_ENUM(TButtonStyle)
    enum TButtonLayout { blGlyphLeft, blGlyphTop };
    Q_ENUM(TButtonLayout)

    explicit TBitBtn(QWidget* parent);

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);
    // Kept because the form descriptions set it; nothing draws by it, the
    // button always takes the desktop style's look.
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle style) { style_ = style; }
    TPicture Glyph() const { return glyph_; }
    void SetGlyph(const TPicture& glyph);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int numGlyphs);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);

    // The image drawn now: the first one while enabled, the second otherwise.
    const TPicture& CurrentGlyph() const;
    // That image as drawn: its designed size is for 96 pixels per inch, and
    // it grows with the screen's resolution and device pixel ratio, in the
    // version drawn for that size (never smoothed).
    QImage ShownGlyph() const;

signals:
    void OnClick(QObject* sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Clicked();
    void UpdateImages();

    TBitBtnKind kind_ = bkCustom;
    TButtonStyle style_ = bsAutoDetect;
    TPicture glyph_;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    // Split when first drawn: a form sets a glyph and its count one after the
    // other, and a hidden window's buttons may never be drawn.
    mutable std::optional<TGlyphImages> images_;
};
