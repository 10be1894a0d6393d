/*
 * Sends a result either straight to the launcher or to the clipboard, where the launcher is only
 * the fallback.
 */
#include "activation.h"

#include "launcher.h"

void TActivation::Activate(const search::TSearchResult& result, TCopiedForm form) {
    const QString oldNumber = QString::fromStdString(result.oldNumber);
    if (!result.number.recognised) {
        LaunchWindow(oldNumber);
        return;
    }
    const std::string& copied =
        form == TCopiedForm::cfNational ? result.number.national : result.number.international;
    // oldNumber is captured by value, since a copy can fail after Activate has returned.
    clipboard_.Copy(QString::fromStdString(copied), [oldNumber] { LaunchWindow(oldNumber); });
}
