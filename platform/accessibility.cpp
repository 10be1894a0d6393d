/*
 * Gives Qt's accessibility layer its own interfaces for two window classes through one factory
 * function, which is installed and later removed by the same pointer. Qt hands the factory a class
 * name and an object, and the interface it gets back reads the widget at each query, so no state
 * is kept here. The caption cleaner stands apart from that path.
 */
#include "accessibility.h"

#include <QAccessibleWidget>

#include "form.h"
#include "hintwindow.h"

namespace {

class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(TForm* form) : QAccessibleWidget(form) {}
    QAccessible::Role role() const override {
        return static_cast<TForm*>(widget())->BorderStyle() == TForm::bsDialog ? QAccessible::Dialog
                                                                               : QAccessible::Window;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->windowModality() != Qt::NonModal;
        return state;
    }
};

class THintAccessible : public QAccessibleWidget {
public:
    explicit THintAccessible(THintWindow* window) : QAccessibleWidget(window, QAccessible::ToolTip) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return HintDisplayText(static_cast<THintWindow*>(widget())->Caption());
    }
};

QAccessibleInterface* PlatformAccessible(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first and then with those of its base classes, so a
    // subclass of TForm arrives here under this name too.
    if (className == QLatin1String("TForm")) return new TFormAccessible(static_cast<TForm*>(object));
    if (className == QLatin1String("THintWindow")) return new THintAccessible(static_cast<THintWindow*>(object));
    return nullptr;
}

}  // namespace

QString SpokenCaption(const QString& caption) {
    QString spoken;
    // The character after an & is kept whatever it is: "&OK" gives "OK", "A && B" gives "A & B",
    // and a lone & at the end is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one &.
        if (caption[i] == u'&' && ++i == caption.size()) break;
        spoken += caption[i];
    }
    return spoken.trimmed();
}

void InstallAccessibility() { QAccessible::installFactory(&PlatformAccessible); }
void RemoveAccessibility() { QAccessible::removeFactory(&PlatformAccessible); }
