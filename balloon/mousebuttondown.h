#pragma once
// True when the left, the right or the middle mouse button is down, asked of
// the desktop in that order.
bool MouseButtonDown();
