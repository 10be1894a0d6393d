#include "resultannouncement.h"

#include "dialogue.h"

void AnnounceResult(TPrincipale& form) {
    TEdit* ancien = form.Ancien;
    const TLabel* label = form.Label2;
    QObject::connect(form.Nouveau, &QLineEdit::textChanged, ancien, [ancien, label](const QString& shown) {
        ancien->setAccessibleDescription(shown.isEmpty() ? QString() : label->text() + u' ' + shown);
    });
}
