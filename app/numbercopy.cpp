#include "numbercopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "ansitext.h"
#include "dialogue.h"
#include "renumber/pipeline.h"

namespace {

bool ShowsNumber(const QString& shown) {
    return !shown.isEmpty() && shown != QStringFromAnsi(renumber::kUnrecognisedMessage);
}

}  // namespace

void OfferNumberCopy(TPrincipale& form) {
    TEdit* nouveau = form.Nouveau;
    auto* copy = new QAction(QStringLiteral("Copier le nouveau numéro"), &form);
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutVisibleInContextMenu(true);
    copy->setEnabled(false);
    QObject::connect(copy, &QAction::triggered, nouveau,
                     [nouveau] { QGuiApplication::clipboard()->setText(nouveau->text()); });
    QObject::connect(nouveau, &QLineEdit::textChanged, copy,
                     [copy](const QString& shown) { copy->setEnabled(ShowsNumber(shown)); });
    form.addAction(copy);
    form.setContextMenuPolicy(Qt::ActionsContextMenu);
}
