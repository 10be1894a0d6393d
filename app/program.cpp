#include "program.h"

#include <QCoreApplication>

#include "about.h"
#include "balloon/balloonhint.h"
#include "balloon/balloonunits.h"
#include "dialogue.h"
#include "fileoption.h"
#include "filepreviewing.h"
#include "numberoption.h"
#include "platform/application.h"
#include "platform/exitprocs.h"
#include "platform/firstframe.h"
#include "platform/fontsubstitutes.h"
#include "platform/qttranslation.h"
#include "version.h"

int RunTernavel(int& argc, char** argv, const std::function<int()>& loop) {
    // The class library.
    TApplication application(argc, argv);
    InstallFontSubstitutes();
    InstallQtTranslation();
    SetApplicationVersion();

    // The program's own units; the short-string routines need none.
    StartBalloonUnits();

    // The component classes the forms name.
    RegisterBalloonHint();

    Application->SetTitle(QStringLiteral("Ternavel"));
    Application->CreateForm(Principale);
    if (const auto typed = NumberOption(QCoreApplication::arguments())) Principale->Ancien->SetText(*typed);
    // Nothing in the main window's first frame needs the hidden About box.
    CallAfterFirstFrame(Principale, &CreateAboutBox);
    if (const QStringList files = FileArguments(QCoreApplication::arguments()); !files.isEmpty())
        CallAfterFirstFrame(Principale, [files] { PreviewFiles(files); });
    const int result = loop();

    // The units' exit procedures, while the class library still stands.
    RunExitProcs();
    return result;
}

int TernavelProgram(int& argc, char** argv) {
    return RunTernavel(argc, argv, [] { return Application->Run(); });
}
