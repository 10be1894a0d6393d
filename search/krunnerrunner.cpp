/*
 * Turns a line typed in KRunner into matches, and a chosen match back into a conversion. No result
 * is kept between calls: Match puts each result's id in its match, and Run rebuilds the result
 * from that id before handing it to the activation object. Each call from the bus restarts the
 * idle time first. The stream operators carry both structures over D-Bus.
 */
#include "krunnerrunner.h"

#include <QDBusMetaType>

#include "activation.h"
#include "idleexit.h"
#include "query.h"

namespace {

// Offered by Actions, listed in each recognised match and compared in Run, so the three must go on
// sharing one spelling.
constexpr QLatin1String kInternational("international");

// KRunner's match types: an exact match, and one that only may be wanted,
// which is what a result without a new number is.
constexpr int kExactMatch = 100;
constexpr int kPossibleMatch = 30;

// Ile-de-France's result before Province's, as in the window's choice.
double Relevance(search::TResultOrigin origin) { return origin == search::TResultOrigin::roProvince ? 0.5 : 1.0; }

// A result without a new number still makes a match, with the message as its text, type 30 and an
// empty action list, since there is no international form to copy.
TRemoteMatch RemoteMatch(const search::TSearchResult& result) {
    const bool recognised = result.number.recognised;
    return {QString::fromStdString(result.id),
            QString::fromStdString(result.name),
            QStringLiteral(TERNAVEL_APP_ID),
            recognised ? kExactMatch : kPossibleMatch,
            Relevance(result.origin),
            {{QStringLiteral("subtext"), QString::fromStdString(result.description)},
             {QStringLiteral("actions"), recognised ? QStringList{kInternational} : QStringList{}}}};
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const TRemoteMatch& match) {
    argument.beginStructure();
    // The order of the fields here makes the D-Bus signature, and the reading operator below must
    // follow the same one.
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TRemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const TRemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TRemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

TKRunnerRunner::TKRunnerRunner(QObject* object, TActivation& activation, TIdleExit& idle)
    : QDBusAbstractAdaptor(object), activation_(activation), idle_(idle) {
    // The slots return lists, so the list types are registered beside their elements: QtDBus
    // cannot marshal a type it was not told of.
    qDBusRegisterMetaType<TRemoteMatch>();
    qDBusRegisterMetaType<QList<TRemoteMatch>>();
    qDBusRegisterMetaType<TRemoteAction>();
    qDBusRegisterMetaType<QList<TRemoteAction>>();
}

QList<TRemoteAction> TKRunnerRunner::Actions() {
    idle_.Restart();
    return {{kInternational, QStringLiteral("Copier au format international"), QStringLiteral("edit-copy")}};
}

QList<TRemoteMatch> TKRunnerRunner::Match(const QString& query) {
    idle_.Restart();
    QList<TRemoteMatch> matches;
    // Eight digits such as "40 00 00 00", when the two origins convert them differently, give the
    // ids "0:40 00 00 00" at relevance 1.0 and "1:40 00 00 00" at 0.5. Text that is no old number
    // gives an empty list.
    for (const search::TSearchResult& result : search::ReadQuery(query.toStdString()))
        matches.append(RemoteMatch(result));
    return matches;
}

void TKRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    idle_.Restart();
    const auto result = search::ResultForId(matchId.toStdString());
    if (!result) return;
    // Any other action id, an empty one included, takes the national form.
    activation_.Activate(*result, actionId == kInternational ? TCopiedForm::cfInternational : TCopiedForm::cfNational);
}
