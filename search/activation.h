#pragma once
// What choosing a result does: a new number is copied to the clipboard, as
// it reads or in its international form; the window opens with the old
// number typed in for a result without one, and wherever no copy could be
// made, so that the user is never left with nothing.
#include <QObject>

#include "clipboardcopy.h"
#include "query.h"

enum class TCopiedForm { cfNational, cfInternational };

class TActivation : public QObject {
public:
    using QObject::QObject;

    void Activate(const search::TSearchResult& result, TCopiedForm form);
    // A copy is still under way.
    bool Busy() const { return clipboard_.Busy(); }

private:
    TClipboardCopy clipboard_;
};
