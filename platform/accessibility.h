#pragma once
// What assistive technology is told of the platform's own windows, where Qt
// would report a plain widget: a form is a window, or a dialog when it has a
// dialog frame; a hint window is a tool tip named by its text.
void InstallAccessibility();
void RemoveAccessibility();
