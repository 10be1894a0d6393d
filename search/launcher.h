#pragma once
// Opens the program's window with a text typed into its old-number box, as
// a process of its own that outlives the service. The text travels as the
// one argument --number=TEXT, which no shell reads and which cannot be
// taken for another option.
#include <QString>

void LaunchWindow(const QString& typed);
