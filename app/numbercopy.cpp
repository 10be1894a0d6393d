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
    static const QString message = QStringFromAnsi(renumber::kUnrecognisedMessage);
    const QString shown = form.Nouveau->text();
    return shown == message ? QString() : shown;
}

QString InternationalNumber(const TPrincipale& form) {
    const std::string typed = AnsiFromQString(form.Ancien->text());
    return QStringFromAnsi(renumber::ConvertToForm(typed, Origin, renumber::NumberForm::nfInternational).View());
}

using TNumber = QString (*)(const TPrincipale&);

// Sets an item's state as the window's context menu opens, the one place an
// item without a shortcut shows it: worked out at each key, it would cost a
// second conversion.
class TStateOnMenu : public QObject {
public:
    TStateOnMenu(TPrincipale& form, QAction* copy, TNumber number)
        : QObject(copy), form_(form), copy_(copy), number_(number) {
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) copy_->setEnabled(!number_(form_).isEmpty());
        return false;
    }

private:
    TPrincipale& form_;
    QAction* copy_;
    TNumber number_;
};

// An item that copies what number gives, enabled while it gives something.
QAction* AddCopy(TPrincipale& form, const QString& caption, TNumber number) {
    auto* copy = new QAction(caption, &form);
    copy->setEnabled(false);
    QObject::connect(copy, &QAction::triggered, &form,
                     [&form, number] { QGuiApplication::clipboard()->setText(number(form)); });
    form.addAction(copy);
    return copy;
}

}  // namespace

void OfferNumberCopy(TPrincipale& form) {
    QAction* shown = AddCopy(form, QStringLiteral("Copier le nouveau numéro"), &ShownNumber);
    shown->setShortcuts(QKeySequence::Copy);
    shown->setShortcutVisibleInContextMenu(true);
    // The shortcut acts between menus: this item follows every new result.
    QObject::connect(form.Nouveau, &QLineEdit::textChanged, shown,
                     [&form, shown] { shown->setEnabled(!ShownNumber(form).isEmpty()); });
    QAction* international = AddCopy(form, QStringLiteral("Copier au format international"), &InternationalNumber);
    new TStateOnMenu(form, international, &InternationalNumber);
    form.setContextMenuPolicy(Qt::ActionsContextMenu);
}
