/*
 * Holds the balloon settings in a shared object that windows reach through a link, and checks
 * values as they are written. The constructor sends most defaults through the same setters, so
 * they meet the same limits. The font belongs to the component, and the settings only point to it.
 */
#include "balloonbase.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QScreen>

#include "platform/application.h"
#include "syshint.h"

using namespace BalloonTypes;

namespace {
constexpr qint16 kInitialMaxWidth = -4;
constexpr TShadowDepth kInitialShadowDepth = 8;

// Stores value in field unless it lies outside its type.
template <typename Enumeration>
void StoreValue(Enumeration& field, Enumeration value) {
    // valueToKey gives null for a number that matches no enumerator, and the field then stays as
    // it was.
    if (QMetaEnum::fromType<Enumeration>().valueToKey(value)) field = value;
}
}  // namespace

int BalloonScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

TBalloonBase::TBalloonBase(QObject* owner)
    : QObject(owner), settings_(std::make_shared<TBalloonSettings>()), font_(std::make_unique<TFont>()) {
    // The pointer stays valid for the component's life, because SetFont copies attributes into
    // this font and never replaces it.
    settings_->Font = font_.get();
    SetPosition(bpAboveRight);
    SetShadowDepth(kInitialShadowDepth);
    SetShadowStyle(ssShaded);
    SetShape(bsRoundRect);
    SetMaxWidth(kInitialMaxWidth);
    SetColor(Application ? Application->HintColor() : kDefaultHintColor);
    SetStyle(hsDefault);
}

TBalloonBase::~TBalloonBase() {
    // The settings go first, so no window reaches the font being freed.
    settings_.reset();
    font_.reset();
}

void TBalloonBase::SetFont(TFont* font) {
    if (font) font_->Assign(*font);
}

void TBalloonBase::SetMaxWidth(qint16 maxWidth) {
    const int screenWidth = BalloonScreenWidth();
    // The cast can't overflow: the screen width is taken only when it is no greater than maxWidth,
    // itself a qint16.
    settings_->MaxWidth = screenWidth > maxWidth ? maxWidth : static_cast<qint16>(screenWidth);
    const qint16 stored = settings_->MaxWidth;
    // A negative width is a fraction of the screen: -4 on a screen 1920 wide gives 480 pixels.
    // Zero and positive values are pixels already.
    settings_->MaxWidthPixels = stored < 0 ? static_cast<qint16>(screenWidth / -stored) : stored;
}

void TBalloonBase::SetOperation(TBalloonOperation operation) {
    StoreValue(settings_->Operation, operation == boUseRegions && !SetWindowRgnProc ? boDefault : operation);
}

void TBalloonBase::SetPosition(TBalloonPosition position) { StoreValue(settings_->Position, position); }

void TBalloonBase::SetShadowStyle(TBalloonShadowStyle style) { StoreValue(settings_->ShadowStyle, style); }

void TBalloonBase::SetShape(TBalloonShape shape) { StoreValue(settings_->Shape, shape); }

void TBalloonBase::SetStyle(THintStyle style) {
    // While designing, hsSystem is kept even where RegQueryValueExProc is null; otherwise it
    // becomes hsDefault there.
    StoreValue(settings_->Style, style == hsSystem && !RegQueryValueExProc && !designing_ ? hsDefault : style);
}
