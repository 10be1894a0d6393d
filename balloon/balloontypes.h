#pragma once
// The balloon's enumerations, each one byte, values in this order.
#include <cstdint>

enum TBalloonShape : std::uint8_t { bsRoundRect, bsRectangle };
enum TBalloonShadowStyle : std::uint8_t { ssShaded, ssSolid };
// 2 x below + right: where the balloon lies relative to the cursor.
enum TBalloonPosition : std::uint8_t { bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight };
enum TBalloonOperation : std::uint8_t { boDefault, boNoShowMouseDown, boUseRegions };

// Shadow offset in pixels, 0 to 16.
using TShadowDepth = std::uint8_t;
constexpr TShadowDepth kMaxShadowDepth = 16;
