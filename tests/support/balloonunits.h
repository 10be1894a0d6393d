#pragma once
// The program's own units started as main starts them, for test mains.
#include "balloon/shadepattern.h"
#include "balloon/syshint.h"

inline void StartBalloonUnits() {
    InitSysHint();
    CreateShadePattern();
}
