#pragma once
// Text of the edit boxes as the engine reads it: one Windows-1252 byte per
// character ('?' for a character the code page lacks), and back.
#include <QString>
#include <string>
#include <string_view>

std::string AnsiFromQString(const QString& text);
QString QStringFromAnsi(std::string_view bytes);
