#pragma once
// The program's own hints, as its main window's form description holds them.
#include <QString>
#include <vector>

struct TFormHint {
    QString control;  // the control's name
    QString text;     // its hint, a carriage return for a line break
};

// In the order of the description; needs the program's form resources linked.
std::vector<TFormHint> MainFormHints();
