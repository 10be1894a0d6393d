#pragma once
// The option --number=TEXT (or --number TEXT): a text typed
// into Ancien as the window opens, as the desktop's search hands a number
// over to the window.
#include <QString>
#include <QStringList>
#include <optional>

// The text given with --number among the program's arguments, if any.
std::optional<QString> NumberOption(const QStringList& arguments);
