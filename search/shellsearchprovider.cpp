/*
 * Answers GNOME Shell's search calls, with nothing remembered from one to the next. The result set
 * is a list of ids, and each later call converts anew from the id it is given. Results with a new
 * number are left to the shell to copy, while the others, and the search as a whole, open the
 * program's window.
 */
#include "shellsearchprovider.h"

#include <QDBusMetaType>

#include "activation.h"
#include "idleexit.h"
#include "launcher.h"
#include "query.h"

namespace {

// Puts back the line the shell split: "40", "00", "00", "00" becomes "40 00 00 00", the form that
// then stands in the ids.
std::string Query(const QStringList& terms) { return terms.join(QLatin1Char(' ')).toStdString(); }

QVariantMap Meta(const search::TSearchResult& result) {
    QVariantMap meta{{QStringLiteral("id"), QString::fromStdString(result.id)},
                     {QStringLiteral("name"), QString::fromStdString(result.name)},
                     {QStringLiteral("description"), QString::fromStdString(result.description)},
                     {QStringLiteral("gicon"), QStringLiteral(TERNAVEL_APP_ID)}};
    // Without a new number the name holds only a message, which must not reach the clipboard.
    if (result.number.recognised)
        meta.insert(QStringLiteral("clipboardText"), QString::fromStdString(result.number.national));
    return meta;
}

}  // namespace

TShellSearchProvider::TShellSearchProvider(QObject* object, TActivation& activation, TIdleExit& idle)
    : QDBusAbstractAdaptor(object), activation_(activation), idle_(idle) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList TShellSearchProvider::GetInitialResultSet(const QStringList& terms) {
    idle_.Restart();
    QStringList ids;
    for (const search::TSearchResult& result : search::ReadQuery(Query(terms)))
        ids.append(QString::fromStdString(result.id));
    return ids;
}

// The terms alone say what the results are: earlier ones add nothing.
QStringList TShellSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    return GetInitialResultSet(terms);
}

QList<QVariantMap> TShellSearchProvider::GetResultMetas(const QStringList& identifiers) {
    idle_.Restart();
    QList<QVariantMap> metas;
    // An id that names no result is passed over, so the list may be shorter than the one asked
    // for.
    for (const QString& identifier : identifiers)
        if (const auto result = search::ResultForId(identifier.toStdString())) metas.append(Meta(*result));
    return metas;
}

void TShellSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    idle_.Restart();
    const auto result = search::ResultForId(identifier.toStdString());
    if (result && !result->number.recognised) activation_.Activate(*result, TCopiedForm::cfNational);
}

void TShellSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    idle_.Restart();
    const std::string query = Query(terms);
    // A query of more than 200 bytes opens the window with an empty text, not with a part of what
    // was typed.
    LaunchWindow(query.size() <= search::kLongestQuery ? QString::fromStdString(query) : QString());
}
