#pragma once
// Where a Wayland compositor would put a popup. A program there does not
// know where its windows lie, and the compositor may flip or slide a popup
// that would leave the screen; it says where it put one only once asked for
// it. So it is asked beforehand, with popups that are never shown: one where
// the program wants it, and one far off every screen, which a compositor
// that keeps popups on the screen brings back and one that does not leaves.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWindow;

struct TPopupProbe {
    // Where the popup was asked for, and where the compositor puts it, in
    // parent's client coordinates.
    QRect asked;
    QRect granted;
    // Whether it keeps popups on the screen at all.
    bool keptOnScreen = false;
};

// For a popup of size over parent, a shown top-level window, anchored at
// the pixel anchor (parent's client coordinates) and lying beyond that
// pixel's right edge when right, its left edge otherwise, and beyond its
// bottom edge when below, its top edge otherwise. None where the program
// is not a Wayland client, or when the compositor does not answer at once.
std::optional<TPopupProbe> ProbePopup(QWindow& parent, QPoint anchor, QSize size, bool right, bool below);
