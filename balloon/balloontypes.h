#pragma once
// The balloon's enumerations, each one byte, values in this order. They are
// registered with the meta-object system so that form descriptions name them
// (bpBelowRight) as the program does, unqualified.
#include <QObject>
#include <cstdint>

namespace BalloonTypes {
Q_NAMESPACE

enum TBalloonShape : std::uint8_t { bsRoundRect, bsRectangle };
Q_ENUM_NS(TBalloonShape)
enum TBalloonShadowStyle : std::uint8_t { ssShaded, ssSolid };
Q_ENUM_NS(TBalloonShadowStyle)
// 2 x below + right: where the balloon lies relative to the cursor.
enum TBalloonPosition : std::uint8_t { bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight };
Q_ENUM_NS(TBalloonPosition)
enum TBalloonOperation : std::uint8_t { boDefault, boNoShowMouseDown, boUseRegions };
Q_ENUM_NS(TBalloonOperation)
// Where a balloon takes its font and colours from (the SysHint module's).
enum THintStyle : std::uint8_t { hsDefault, hsCustom, hsSystem };
Q_ENUM_NS(THintStyle)

}  // namespace BalloonTypes

// Shadow offset in pixels, 0 to 16.
using TShadowDepth = std::uint8_t;
constexpr TShadowDepth kMaxShadowDepth = 16;
