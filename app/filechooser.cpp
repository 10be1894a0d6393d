#include "filechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

TFileChooser chooser = nullptr;

const QString kFilters = QStringLiteral(
    "Carnets d'adresses, tableaux et textes (*.vcf *.vcard *.csv *.tsv *.txt);;Tous les fichiers (*)");

// The user's documents, or home where there is no such folder: a folder that
// is not there would stand in the dialog as a file's name.
QString StartingFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

void SetFileChooser(TFileChooser fileChooser) { chooser = fileChooser; }

QString AskFileToOpen(QWidget* parent) {
    if (chooser) return chooser(true, {});
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir un fichier \u00e0 convertir"), StartingFolder(),
                                        kFilters);
}

QString AskFileToSave(QWidget* parent, const QString& suggested) {
    if (chooser) return chooser(false, suggested);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer une copie convertie"), suggested,
                                        kFilters);
}
