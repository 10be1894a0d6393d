#include "numbercopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "ansitext.h"
#include "dialogue.h"
#include "renumber/numberform.h"
#include "renumber/pipeline.h"

namespace {

QString ShownNumber(const TPrincipale& form) {
    const QString shown = form.Nouveau->text();
    return shown == QStringFromAnsi(renumber::kUnrecognisedMessage) ? QString() : shown;
}

QString InternationalNumber(const TPrincipale& form) {
    const std::string typed = AnsiFromQString(form.Ancien->text());
    return QStringFromAnsi(renumber::ConvertToForm(typed, Origin, renumber::NumberForm::nfInternational).View());
}

// An item that copies what number gives, enabled while it gives something.
QAction* AddCopy(TPrincipale& form, const QString& caption, QString (*number)(const TPrincipale&)) {
    auto* copy = new QAction(caption, &form);
    copy->setEnabled(false);
    QObject::connect(copy, &QAction::triggered, &form,
                     [&form, number] { QGuiApplication::clipboard()->setText(number(form)); });
    // Nouveau changes with every new result.
    QObject::connect(form.Nouveau, &QLineEdit::textChanged, copy,
                     [&form, copy, number] { copy->setEnabled(!number(form).isEmpty()); });
    form.addAction(copy);
    return copy;
}

}  // namespace

void OfferNumberCopy(TPrincipale& form) {
    QAction* shown = AddCopy(form, QStringLiteral("Copier le nouveau numéro"), &ShownNumber);
    shown->setShortcuts(QKeySequence::Copy);
    shown->setShortcutVisibleInContextMenu(true);
    AddCopy(form, QStringLiteral("Copier au format international"), &InternationalNumber);
    form.setContextMenuPolicy(Qt::ActionsContextMenu);
}
