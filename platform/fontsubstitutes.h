#pragma once
// Gives the faces the forms are designed with ("MS Sans Serif", "Arial",
// "System") installed stand-ins of similar width, so designed text fits.
void InstallFontSubstitutes();
