#include "numbercopy.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "dialogue.h"
#include "numbertext.h"

namespace {

QString ShownNumber(const TPrincipale& form) {
    static const QString message = QString::fromUtf8(ternavel_unrecognised_message());
    const QString shown = form.Nouveau->text();
    return shown == message ? QString() : shown;
}

QString InternationalNumber(const TPrincipale& form) {
    return ConvertedText(form.Ancien->text(), Origin, TERNAVEL_FORM_INTERNATIONAL);
}

using TNumber = QString (*)(const TPrincipale&);

// Works an item's state out where it shows: as the window's or an edit box's
// context menu opens and, for an item with a shortcut, as a key no control
// took reaches the window, just before Qt looks for the shortcut. Worked out
// at each key, it would cost every keystroke, and a second conversion for the
// international form.
class TStateWhenAsked : public QObject {
public:
    TStateWhenAsked(TPrincipale& form, QAction* copy, TNumber number)
        : QObject(copy), form_(form), copy_(copy), number_(number) {
        for (QObject* watched : std::initializer_list<QObject*>{&form, form.Ancien, form.Nouveau})
            watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu ||
            (watched == &form_ && event->type() == QEvent::ShortcutOverride && !copy_->shortcut().isEmpty()))
            copy_->setEnabled(!number_(form_).isEmpty());
        return false;
    }

private:
    TPrincipale& form_;
    QAction* copy_;
    TNumber number_;
};

// An edit box's own menu, in the language of Qt's translations, then the
// window's copy items.
class TEditMenu : public QObject {
public:
    TEditMenu(TPrincipale& form, QLineEdit* box) : QObject(box), form_(form), box_(box) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addActions(form_.actions());
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    TPrincipale& form_;
    QLineEdit* box_;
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
    // Before the items' states: a box's filters run last installed first, so
    // the states are worked out before its menu shows them.
    new TEditMenu(form, form.Ancien);
    new TEditMenu(form, form.Nouveau);
    QAction* shown = AddCopy(form, QStringLiteral("Copier le nouveau numéro"), &ShownNumber);
    shown->setShortcuts(QKeySequence::Copy);
    shown->setShortcutVisibleInContextMenu(true);
    new TStateWhenAsked(form, shown, &ShownNumber);
    QAction* international = AddCopy(form, QStringLiteral("Copier au format international"), &InternationalNumber);
    new TStateWhenAsked(form, international, &InternationalNumber);
    form.setContextMenuPolicy(Qt::ActionsContextMenu);
}
