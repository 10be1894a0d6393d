#include "balloonwindow.h"

TBalloonWindow::TBalloonWindow(QObject* owner) : THintWindow(owner) {}
