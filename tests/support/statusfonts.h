#pragma once
// Stand-ins for the desktop's status-font reader (RegQueryValueExProc): one
// gives Arial at a stored height of -11, one finds no status font.
#include <QMetaType>
#include <algorithm>
#include <string_view>

#include "balloon/syshint.h"

inline bool ReadArialStatusFont(TLogFont& font) {
    constexpr std::string_view face = "Arial";
    font = TLogFont{};
    font.Height = -11;
    std::ranges::copy(face, font.FaceName.begin());
    return true;
}

inline bool ReadNoStatusFont(TLogFont&) { return false; }

// A reader is a column of the tests' tables.
Q_DECLARE_METATYPE(TRegQueryValueExProc)
