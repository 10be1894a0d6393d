#pragma once
// The tool-tip font the platform theme gives, or none when it gives none or
// there is no application yet.
#include <QFont>
#include <optional>

std::optional<QFont> ThemeTipFont();
