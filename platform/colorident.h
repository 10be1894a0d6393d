#pragma once
// Colour names as form descriptions write them (clBlack, clYellow,
// clWindowText...), to their TColor.
#include <QStringView>
#include <optional>

#include "color.h"

std::optional<TColor> ColorFromIdent(QStringView ident);
