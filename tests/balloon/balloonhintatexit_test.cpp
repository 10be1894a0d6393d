// A balloon component destroyed with the application's forms leaves the hint
// machinery alone: the application is going, nothing is switched or remade.
// The application is made and destroyed here, so the case runs on its own.
#include <gtest/gtest.h>

#include <QByteArray>

#include "balloon/balloonhint.h"
#include "balloon/balloonhintwindow.h"
#include "balloon/balloonunits.h"
#include "platform/application.h"
#include "platform/exitprocs.h"
#include "platform/form.h"

namespace {

TEST(BalloonHintAtTheApplicationsEnd, LeavesTheHintWindowClassAsItWas) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "balloonhintatexit_test";
    char* argv[] = {name, nullptr};
    int argc = 1;
    auto* application = new TApplication(argc, argv);
    StartBalloonUnits();
    TForm* form = nullptr;
    application->CreateForm(form);
    new TBalloonHint(form);
    ASSERT_EQ(HintWindowClass, &TBalloonHintWindow::staticMetaObject);
    delete application;
    EXPECT_EQ(HintWindowClass, &TBalloonHintWindow::staticMetaObject);
    EXPECT_TRUE(ActiveBalloonSettings.expired());
    RunExitProcs();
}

}  // namespace
