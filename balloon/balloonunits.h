#pragma once
// The balloon library's units started as the program starts them, once the
// application object stands: SysHint, then the balloon unit. Each registers
// its exit procedure, so they end the other way round.
void StartBalloonUnits();
