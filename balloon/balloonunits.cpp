/*
 * Sets up the system hint support first, then the shadow checker.
 */
#include "balloonunits.h"

#include "shadepattern.h"
#include "syshint.h"

void StartBalloonUnits() {
    InitSysHint();
    CreateShadePattern();
}
