#pragma once
#include <QString>

// What assistive technology is told of the platform's own windows, where Qt
// would report a plain widget: a form is a window, or a dialog when it has a
// dialog frame, modal while it is shown modally; a hint window is a tool tip
// named by its text.
void InstallAccessibility();
void RemoveAccessibility();

// A caption as it is read out: without its mnemonic marks and the spaces
// around it.
QString SpokenCaption(const QString& caption);
