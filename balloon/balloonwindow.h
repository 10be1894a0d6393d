#pragma once
// TBalloonWindow: the balloon-shaped hint window. It reads the settings of
// the component through FSettings; once that component is gone it shows as
// the standard hint window does.
#include <memory>

#include "balloonsettings.h"
#include "platform/hintwindow.h"

class TBalloonWindow : public THintWindow {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TBalloonWindow(QObject* owner);

    // The settings to draw with, or null when their component is gone.
    std::shared_ptr<const TBalloonSettings> Settings() const { return FSettings.lock(); }

protected:
    TBalloonSettingsLink FSettings;
    TBalloonPosition FCorner = bpAboveLeft;
    TColor FFillColor = 0;
    TColor FFrameColor = 0;
};
