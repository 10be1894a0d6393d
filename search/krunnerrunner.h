#pragma once
// KRunner's D-Bus runner interface: KRunner passes the whole typed line and
// asks for the actions once. Choosing a match copies its new number; the
// one action copies the international form.
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QString>
#include <QVariantMap>

class TActivation;
class TIdleExit;

// A match as KRunner reads it: (sssida{sv}).
struct TRemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
// An action as KRunner reads it: (sss).
struct TRemoteAction {
    QString id;
    QString text;
    QString iconName;
};
Q_DECLARE_METATYPE(TRemoteMatch)
Q_DECLARE_METATYPE(TRemoteAction)

QDBusArgument& operator<<(QDBusArgument& argument, const TRemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, TRemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const TRemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, TRemoteAction& action);

class TKRunnerRunner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    TKRunnerRunner(QObject* object, TActivation& activation, TIdleExit& idle);

public slots:
    QList<TRemoteAction> Actions();
    QList<TRemoteMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    TActivation& activation_;
    TIdleExit& idle_;
};
