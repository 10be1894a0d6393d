#pragma once
// GNOME Shell's search provider interface: the overview passes what the user
// types as terms split at the blanks. A result's metadata carries the new
// number as clipboardText, which the shell copies itself, through its own
// clipboard, when the user chooses the result.
#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantMap>

class TActivation;
class TIdleExit;

class TShellSearchProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    TShellSearchProvider(QObject* object, TActivation& activation, TIdleExit& idle);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    // Opens the window for a result without a new number; the shell copies
    // the others.
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    TActivation& activation_;
    TIdleExit& idle_;
};
