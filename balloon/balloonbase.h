#pragma once
// TBalloonBase: the component that holds the balloon settings as published
// properties (in this order). Setters validate by substitution: MaxWidth is
// clamped to the screen width, an unavailable Operation or Style becomes the
// default. An enumerated property given a value outside its type keeps the
// value it has. Design mode is the component's state while a designer edits it.
#include <QObject>
#include <algorithm>
#include <memory>

#include "balloonsettings.h"
#include "platform/font.h"

class TBalloonBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(qint16 MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(BalloonTypes::TBalloonOperation Operation READ Operation WRITE SetOperation)
    Q_PROPERTY(BalloonTypes::TBalloonPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TShadowDepth ShadowDepth READ ShadowDepth WRITE SetShadowDepth)
    Q_PROPERTY(BalloonTypes::TBalloonShadowStyle ShadowStyle READ ShadowStyle WRITE SetShadowStyle)
    Q_PROPERTY(BalloonTypes::TBalloonShape Shape READ Shape WRITE SetShape)
    Q_PROPERTY(BalloonTypes::THintStyle Style READ Style WRITE SetStyle)
    Q_CLASSINFO("FormDefault:ShadowStyle", "ssShaded")
    Q_CLASSINFO("FormDefault:Style", "hsDefault")

public:
    explicit TBalloonBase(QObject* owner);
    ~TBalloonBase() override;

    const TBalloonSettings& Settings() const { return *settings_; }
    // A link that empties when this component is destroyed.
    TBalloonSettingsLink SettingsLink() const { return settings_; }

    bool Designing() const { return designing_; }
    void SetDesigning(bool designing) { designing_ = designing; }

    TColor BorderColor() const { return settings_->BorderColor; }
    void SetBorderColor(TColor color) { settings_->BorderColor = color; }
    TColor Color() const { return settings_->Color; }
    void SetColor(TColor color) { settings_->Color = color; }
    TFont* Font() const { return font_.get(); }
    // Copies the attributes of font.
    void SetFont(TFont* font);
    qint16 MaxWidth() const { return settings_->MaxWidth; }
    void SetMaxWidth(qint16 maxWidth);
    BalloonTypes::TBalloonOperation Operation() const { return settings_->Operation; }
    void SetOperation(BalloonTypes::TBalloonOperation operation);
    BalloonTypes::TBalloonPosition Position() const { return settings_->Position; }
    void SetPosition(BalloonTypes::TBalloonPosition position);
    TShadowDepth ShadowDepth() const { return settings_->ShadowDepth; }
    // The depth is a range of 0 to 16; a larger one would leave no body.
    void SetShadowDepth(TShadowDepth depth) { settings_->ShadowDepth = std::min(depth, kMaxShadowDepth); }
    BalloonTypes::TBalloonShadowStyle ShadowStyle() const { return settings_->ShadowStyle; }
    void SetShadowStyle(BalloonTypes::TBalloonShadowStyle style);
    BalloonTypes::TBalloonShape Shape() const { return settings_->Shape; }
    void SetShape(BalloonTypes::TBalloonShape shape);
    BalloonTypes::THintStyle Style() const { return settings_->Style; }
    void SetStyle(BalloonTypes::THintStyle style);

private:
    std::shared_ptr<TBalloonSettings> settings_;
    std::unique_ptr<TFont> font_;
    bool designing_ = false;
};

// The screen's width in pixels, which MaxWidth is measured against.
int BalloonScreenWidth();
