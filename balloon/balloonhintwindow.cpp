#include "balloonhintwindow.h"

#include <QRegion>
#include <utility>

#include "desktop.h"
#include "hinthook.h"
#include "mousebuttondown.h"
#include "placement.h"
#include "platform/application.h"
#include "platform/contrast.h"
#include "platform/devicepixels.h"
#include "platform/font.h"
#include "platform/scaling.h"
#include "syshint.h"

using namespace BalloonTypes;

TBalloonHintWindow::TBalloonHintWindow(QObject* owner) : TBalloonWindow(owner) { FSettings = ActiveBalloonSettings; }

void TBalloonHintWindow::ActivateHint(const QRect& rect, const QString& text) {
    const auto settings = Settings();
    if (!settings) return THintWindow::ActivateHint(rect, text);
    if (settings->Operation == boNoShowMouseDown && MouseButtonDown()) {
        if (Application) Application->CancelHint();
        return;
    }
    const TShowingPoint showing(*this);
    SetCaption(text);
    ChooseLook(*settings);
    CalcBalloonSize();
    const TDesktop& desktop = Desktop();
    const Point cursor = PointedAt();
    QWidget* owner = desktop.WindowAt(cursor);
    // A balloon the compositor places has its tip meet the cursor on every side.
    const int tipDepth = desktop.PlacesPopups() ? settings->ShadowDepth : 0;
    const Rect asked = PlaceBalloon(width(), height(), cursor, settings->Position, std::nullopt, tipDepth).rect;
    const TBalloonPlacement placed = PlaceBalloon(width(), height(), cursor, settings->Position,
                                                  desktop.PopupBounds(owner, cursor, asked), tipDepth);
    // The corner is known before the window first shows.
    FCorner = placed.corner;
    PrepareShowing(placed.rect.left, placed.rect.top, owner);
    move(placed.rect.left, placed.rect.top);
    show();
    raise();
    if (settings->Operation == boUseRegions) {
        ClipToBalloon(settings->ShadowDepth);
        return;
    }
    if (SetWindowRgnProc) SetWindowRgnProc(this, nullptr, true);
    InstallHintHook(this);
}

void TBalloonHintWindow::ChooseLook(const TBalloonSettings& settings) {
    TFont& font = CanvasFont();
    switch (settings.Style) {
        case hsDefault:
            if (DefaultHintFont) font.Assign(*DefaultHintFont);
            FFillColor = Application ? Application->HintColor() : FFillColor;
            FFrameColor = clWindowFrame;
            break;
        case hsCustom:
            if (settings.Font) font.Assign(*settings.Font);
            FFillColor = settings.Color;
            FFrameColor = settings.BorderColor;
            break;
        case hsSystem: {
            HFONT handle;
            TColor textColor = clWindowText;
            // A screen's pixels per inch fit the 16 bits the conversion takes.
            GetSystemHintStyle(handle, static_cast<std::int16_t>(ScreenPixelsPerInch()), FFillColor, textColor);
            font.SetHandle(std::move(handle));
            font.SetColor(textColor);
            FFrameColor = clWindowFrame;
            break;
        }
    }
    // Fill and text go as a pair: a fixed colour beside one that follows the
    // palette (a dark palette's light text on the designed pale fill) takes the
    // palette's tool-tip pair where the two do not read.
    const bool mixed = (font.Color() < 0) != (FFillColor < 0);
    if (mixed && !ReadsOn(ColorToQColor(font.Color()), ColorToQColor(FFillColor))) {
        FFillColor = clInfoBk;
        font.SetColor(clInfoText);
    }
}

// Without the capability the component never chose this mode; the window then
// stays rectangular.
void TBalloonHintWindow::ClipToBalloon(TShadowDepth depth) {
    if (!SetWindowRgnProc) return;
    const TBalloonLayout layout = CalcBalloonLayout();
    TRegion region = CreateBalloonRegion(layout.BodyRect, layout.Points, 0);
    // With depth 8 the window also keeps a copy of the balloon 8 pixels right and down, for the
    // shadow. At depth 0 that copy would coincide with the balloon, so it is skipped.
    if (depth > 0) region = CombineRgn(region, CreateBalloonRegion(layout.BodyRect, layout.Points, depth), RGN_OR);
    const QRegion windowRegion = ToQRegion(CoveringRegion(region, devicePixelRatio()));
    SetWindowRgnProc(this, &windowRegion, true);
}
