// Ternavel: converts an old French telephone number into the number to dial
// since 18 October 1996.
#include "about.h"
#include "balloon/shadepattern.h"
#include "dialogue.h"
#include "platform/application.h"
#include "platform/exitprocs.h"
#include "platform/fontsubstitutes.h"
#include "version.h"

int main(int argc, char** argv) {
    // The class library.
    TApplication application(argc, argv);
    InstallFontSubstitutes();
    SetApplicationVersion();

    // The program's own units, in this order:
    // SysHint's start-up goes here,
    // then the balloon unit's.
    CreateShadePattern();
    // The short-string routines need none.

    Application->SetTitle(QStringLiteral("Ternavel"));
    Application->CreateForm(Principale);
    Application->CreateForm(AboutBox);
    const int exitCode = Application->Run();

    // The units' exit procedures, while the class library still stands.
    RunExitProcs();
    return exitCode;
}
