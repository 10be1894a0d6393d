#include "resultannouncement.h"

#include <QAccessible>

#include "dialogue.h"

namespace {

// Tells the result only while assistive technology listens, and the one shown
// when it starts to: a description built at every keystroke for no listener
// would cost a string each time.
class TResultAnnouncement : public QObject, public QAccessible::ActivationObserver {
public:
    explicit TResultAnnouncement(TPrincipale& form) : QObject(&form), form_(form) {
        QAccessible::installActivationObserver(this);
        connect(form.Nouveau, &QLineEdit::textChanged, this, [this] {
            if (QAccessible::isActive()) Announce();
        });
    }
    ~TResultAnnouncement() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        if (active) Announce();
    }

private:
    void Announce() {
        const QString shown = form_.Nouveau->text();
        form_.Ancien->setAccessibleDescription(shown.isEmpty() ? QString() : form_.Label2->text() + u' ' + shown);
    }

    TPrincipale& form_;
};

}  // namespace

void AnnounceResult(TPrincipale& form) { new TResultAnnouncement(form); }
