#pragma once
// The balloon settings record that balloon windows read, and the link through
// which they read it: the link empties when its component is destroyed, so a
// window never reads the settings of a component that is gone.
#include <cstdint>
#include <memory>

#include "balloontypes.h"
#include "platform/color.h"

class TFont;

struct TBalloonSettings {
    TColor BorderColor = clBlack;
    TColor Color = 0;
    TFont* Font = nullptr;  // owned by the component
    std::int16_t MaxWidth = 0;
    std::int16_t MaxWidthPixels = 0;
    BalloonTypes::TBalloonOperation Operation = BalloonTypes::boDefault;
    BalloonTypes::TBalloonPosition Position = BalloonTypes::bpAboveLeft;
    TShadowDepth ShadowDepth = 0;
    BalloonTypes::TBalloonShadowStyle ShadowStyle = BalloonTypes::ssShaded;
    BalloonTypes::TBalloonShape Shape = BalloonTypes::bsRoundRect;
    BalloonTypes::THintStyle Style = BalloonTypes::hsDefault;
};

using TBalloonSettingsLink = std::weak_ptr<const TBalloonSettings>;

// The settings of the most recently created TBalloonHint; empty when none.
extern TBalloonSettingsLink ActiveBalloonSettings;
