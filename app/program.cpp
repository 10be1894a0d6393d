#include "program.h"

#include "about.h"
#include "balloon/balloonhint.h"
#include "balloon/shadepattern.h"
#include "balloon/syshint.h"
#include "dialogue.h"
#include "platform/application.h"
#include "platform/exitprocs.h"
#include "platform/fontsubstitutes.h"
#include "version.h"

int TernavelProgram(int& argc, char** argv) {
    // The class library.
    TApplication application(argc, argv);
    InstallFontSubstitutes();
    SetApplicationVersion();

    // The program's own units, in this order: SysHint,
    InitSysHint();
    // then the balloon unit's.
    CreateShadePattern();
    // The short-string routines need none.

    // The component classes the forms name.
    RegisterBalloonHint();

    Application->SetTitle(QStringLiteral("Ternavel"));
    Application->CreateForm(Principale);
    Application->CreateForm(AboutBox);
    const int exitCode = Application->Run();

    // The units' exit procedures, while the class library still stands.
    RunExitProcs();
    return exitCode;
}
