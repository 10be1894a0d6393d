#pragma once
// The files named on the program's command line (`ternavel FICHIER...`, as
// the desktop entry's %F hands them over), each to be shown converted: every
// argument that is no option, and every one after "--"; the text of
// --number TEXT is none.
#include <QStringList>

QStringList FileArguments(const QStringList& arguments);
