/*
 * Builds a progress bar with Qt's own percentage text switched off.
 */
#include "progressbar.h"

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) { setTextVisible(false); }
