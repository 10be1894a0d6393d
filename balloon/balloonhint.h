#pragma once
// TBalloonHint: while Active, every hint of the application is shown in a
// TBalloonHintWindow reading the settings of the most recently created
// component (ActiveBalloonSettings). Writing Active, even its current value,
// recreates the application's hint window, except in design mode and while
// the application is being destroyed; inactive means the standard THintWindow.
#include "balloonbase.h"

class TBalloonHint : public TBalloonBase {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)

public:
    // Becomes the active settings and switches balloons on.
    explicit TBalloonHint(QObject* owner);
    // Empties ActiveBalloonSettings and switches balloons off.
    ~TBalloonHint() override;

    bool Active() const { return active_; }
    void SetActive(bool active);

private:
    bool active_ = false;
};

// Lets form descriptions make TBalloonHint by its class name.
void RegisterBalloonHint();
