#include "resultannouncement.h"

#include <QAccessible>
#include <QTimer>

#include "dialogue.h"
#include "platform/accessibility.h"
#include "platform/announcement.h"

namespace {

// Only while assistive technology listens: an announcement made at every
// keystroke for no listener would cost a string and an event each time.
class TResultAnnouncement : public QObject {
public:
    explicit TResultAnnouncement(TPrincipale& form) : QObject(&form), form_(form) {
        connect(form.Nouveau, &QLineEdit::textChanged, this, &TResultAnnouncement::AnnounceSoon);
        connect(form.OrigineGroup, &TRadioGroup::OnClick, this, &TResultAnnouncement::AnnounceSoon);
    }

private:
    // A change of origin also changes the text: one announcement for both.
    void AnnounceSoon() {
        if (pending_ || !QAccessible::isActive()) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            const QString shown = form_.Nouveau->text();
            if (!shown.isEmpty())
                AnnouncePolitely(form_.Nouveau, SpokenCaption(form_.Label2->text()) + u' ' + shown);
        });
    }

    TPrincipale& form_;
    bool pending_ = false;
};

}  // namespace

void AnnounceResult(TPrincipale& form) { new TResultAnnouncement(form); }
