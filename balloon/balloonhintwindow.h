#pragma once
// TBalloonHintWindow: the hint window class an active TBalloonHint installs;
// it takes its settings from ActiveBalloonSettings when it is made.
#include "balloonwindow.h"

class TBalloonHintWindow : public TBalloonWindow {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TBalloonHintWindow(QObject* owner);

    // Shows text in a balloon at the cursor; rect, reckoned for the standard
    // window, is not used. With boNoShowMouseDown and a button held it only
    // cancels the hint. Font and colours come from Style, fill and text as a
    // pair: a fixed one beside a system colour, which do not read together (a
    // dark palette's text on a pale fill), gives both to the palette's
    // tool-tip colours. The balloon lies on the side Position names, flipped
    // to stay within what the desktop says a popup must keep within (the
    // screen under the cursor on X11, what the compositor tells on Wayland);
    // it is shown over the window under the cursor. boUseRegions clips the window
    // to the balloon and its shadow, covering every device pixel of them; the
    // other modes unclip it and install the dismissal hook.
    void ActivateHint(const QRect& rect, const QString& text) override;

private:
    void ChooseLook(const TBalloonSettings& settings);
    void ClipToBalloon(TShadowDepth depth);
};
