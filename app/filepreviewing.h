#pragma once
// Shows, for each file in turn, what converting it would change, in a modal
// preview box over the main window, for the origin the window has chosen.
#include <QStringList>

void PreviewFiles(const QStringList& files);
