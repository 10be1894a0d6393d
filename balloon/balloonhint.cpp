/*
 * Switches the application between balloon and standard hint windows by changing HintWindowClass.
 */
#include "balloonhint.h"

#include "balloonhintwindow.h"
#include "platform/application.h"
#include "platform/componentregistry.h"
#include "platform/hintwindow.h"

TBalloonHint::TBalloonHint(QObject* owner) : TBalloonBase(owner) {
    // The link is set before SetActive, since a balloon window takes its settings from it when
    // made.
    ActiveBalloonSettings = SettingsLink();
    SetActive(true);
}

TBalloonHint::~TBalloonHint() {
    ActiveBalloonSettings.reset();
    SetActive(false);
}

void TBalloonHint::SetActive(bool active) {
    // Recorded before the early return, so Active reads back as written even in design mode.
    active_ = active;
    if (Designing() || !Application || Application->Destroying()) return;
    const bool showHint = Application->ShowHint();
    // Hints go off while the class changes, then return to their former setting, so hints that
    // were off stay off.
    Application->SetShowHint(false);
    HintWindowClass = active ? &TBalloonHintWindow::staticMetaObject : &THintWindow::staticMetaObject;
    Application->SetShowHint(showHint);
}

void RegisterBalloonHint() {
    RegisterComponentClass(QStringLiteral("TBalloonHint"), [](QWidget* parent) -> QObject* {
        return new TBalloonHint(parent);
    });
}
