#include "filechooser.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace {

TFileChooser chooser = nullptr;

const QString kFilters = QStringLiteral(
    "Carnets d'adresses, tableaux et textes (*.vcf *.vcard *.csv *.tsv *.txt);;Tous les fichiers (*)");

}  // namespace

void SetFileChooser(TFileChooser fileChooser) { chooser = fileChooser; }

QString AskFileToOpen(QWidget* parent) {
    if (chooser) return chooser(true, {});
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir un fichier \u00e0 convertir"),
                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                        kFilters);
}

QString AskFileToSave(QWidget* parent, const QString& suggested) {
    if (chooser) return chooser(false, suggested);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer une copie convertie"), suggested,
                                        kFilters);
}
