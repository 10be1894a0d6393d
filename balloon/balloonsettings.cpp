/*
 * Defines the link, which starts empty: locking it gives null until a record is assigned.
 */
#include "balloonsettings.h"

TBalloonSettingsLink ActiveBalloonSettings;
