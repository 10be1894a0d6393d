#include "balloonhintwindow.h"

TBalloonHintWindow::TBalloonHintWindow(QObject* owner) : TBalloonWindow(owner) { FSettings = ActiveBalloonSettings; }
