// The preview of a file's conversion, driven as a user would: opened by the
// Fichier button, by a file dropped on the window and from the command
// line; every change listed and tickable, the numbers left with why, the
// kind and column found and changeable, the origin re-run, the ticked
// changes saved in place with a backup or to a copy, refusals said, Escape
// and Annuler closing without writing.
#include <QAccessible>
#include <QApplication>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <memory>

#include "app/dialogue.h"
#include "app/filechooser.h"
#include "app/previewbox.h"
#include "app/previewlists.h"
#include "app/program.h"
#include "platform/application.h"
#include "systemtext.h"

namespace {

const QByteArray kCard =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL;TYPE=work:45 67 89 01\r\nTEL:(1) 45 67 89 02\r\n"
    "TEL:36 65 65 65\r\nTEL:45 67 89 01 poste 12\r\nEND:VCARD\r\n";
// With the second change unticked.
const QByteArray kSavedCard =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL;TYPE=work:05 45 67 89 01\r\nTEL:(1) 45 67 89 02\r\n"
    "TEL:08 36 65 65 65\r\nTEL:45 67 89 01 poste 12\r\nEND:VCARD\r\n";
const QByteArray kConvertedCard =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL;TYPE=work:05 45 67 89 01\r\nTEL:01 45 67 89 02\r\n"
    "TEL:08 36 65 65 65\r\nTEL:45 67 89 01 poste 12\r\nEND:VCARD\r\n";
// The Téléphone column holds two numbers because Agence's cell is empty, and Contact holds three.
// Read as plain text the file gives all five, so the row count alone tells which reading was made.
const QByteArray kClients = "Nom;Contact;T\xC3\xA9l\xC3\xA9phone\nMairie;45 67 89 01;45 67 89 02\n"
                            "Agence;45 67 89 03;\nCabinet Exemple;45 67 89 04;45 67 89 05\n";

// A file that cannot be opened gives a marker rather than empty bytes, so it cannot pass for an
// empty file in a comparison.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

// A failed QVERIFY returns from this helper only: the failure is recorded but the calling test
// goes on. The file is closed, and so flushed, when the helper returns, which lets the box read it
// at once.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// For roles that convert to text; the tests read the tick itself through CheckStateRole as a
// Qt::CheckState.
QString Cell(const QAbstractItemModel* model, int row, int column, int role = Qt::DisplayRole) {
    return model->index(row, column).data(role).toString();
}

// Joins a row's cells with '|', so that one comparison covers their number, order and text.
QString Row(const QAbstractItemModel* model, int row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) cells << Cell(model, row, column);
    return cells.join(u'|');
}

// The box read to its end.
std::unique_ptr<TPreviewBox> Previewed(const QString& path, std::uint8_t origin = 1) {
    // The spy is attached before show, and wait counts only signals that come while it runs the
    // event loop. The end of the reading must therefore arrive through the loop, after show has
    // returned.
    auto box = std::make_unique<TPreviewBox>(nullptr, path, origin);
    QSignalSpy previewed(box.get(), &TPreviewBox::OnPreviewed);
    box->show();
    // QVERIFY cannot be used in a function that returns a value. After 10 seconds without the
    // signal the box is returned all the same, and the caller's own checks have to fail.
    if (!previewed.wait(10000)) qWarning("the preview did not end");
    return box;
}

// Clicks a save button and waits for the outcome. OnSaved is awaited for a refused save as well as
// a successful one, so the caller must check the file or Resultat to tell them apart.
void Saved(TPreviewBox& box, TBitBtn* button) {
    QSignalSpy saved(&box, &TPreviewBox::OnSaved);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(saved.wait(10000));
}

// The hooks given to SetFileChooser and SetModalHook capture nothing, so they exchange values with
// the tests through these variables: chosenFile goes in, suggestedFile and seenPath come out.
QString chosenFile;
QString suggestedFile;
QString seenPath;

}  // namespace

// Qt Test runs the slots in the order they are declared, and a slot ending in _data supplies the
// rows for the one it is named after. The tests share one folder and one main window, so each uses
// file names of its own and puts back what it changes in the window.
class TestPreviewBox : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row; when it fails, the test itself is skipped.
    void init() { QVERIFY(folder_.isValid()); }

    // Takes the hooks away so that the next test does not inherit them, then checks that no form
    // but the main window is still showing. Hidden windows and top-level widgets that are not a
    // TForm are let through. A box held by a test's own variable is already destroyed by now.
    void cleanup() {
        SetFileChooser(nullptr);
        SetModalHook(nullptr);
        const QWidgetList open = QApplication::topLevelWidgets();
        for (QWidget* window : open)
            QVERIFY2(window == Principale || !window->isVisible() || !qobject_cast<TForm*>(window),
                     qPrintable(window->windowTitle()));
    }

    // Must stay the first test: its last check wants contacts.vcf to be the only file in the
    // shared folder, and later tests add theirs.
    void listsEveryChangeWithItsKindAndTheNumbersLeftWhy() {
        const QString path = folder_.filePath(QStringLiteral("contacts.vcf"));
        Write(path, kCard);
        const auto box = Previewed(path);
        const QAbstractItemModel* changes = box->Changements->model();
        QCOMPARE(changes->rowCount(), 3);
        QCOMPARE(Row(changes, 0), QStringLiteral("4|45 67 89 01|05 45 67 89 01|Province"));
        // The (1) decides the origin here: the box was opened with origin 1, Province, yet this
        // number becomes 01 and not 05.
        QCOMPARE(Row(changes, 1), QStringLiteral("5|(1) 45 67 89 02|01 45 67 89 02|Ile-de-France"));
        QCOMPARE(Row(changes, 2), QStringLiteral("6|36 65 65 65|08 36 65 65 65|Service"));
        QCOMPARE(changes->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        // The text for assistive tools puts the whole row, tick included, into one sentence, read
        // from column 0.
        QCOMPARE(Cell(changes, 1, 0, Qt::AccessibleTextRole),
                 QStringLiteral("Ligne 5 : (1) 45 67 89 02 devient 01 45 67 89 02, Ile-de-France, coché"));
        QCOMPARE(Row(box->Laisses->model(), 0),
                 QStringLiteral("7|45 67 89 01 poste 12|autre chose que des chiffres et des séparateurs"));
        // Checks the agreement in number too: plural for three changes, singular for one number
        // left.
        QCOMPARE(box->Comptes->text(), QStringLiteral("3 changements, dont 3 cochés ; 1 numéro laissé tel quel"));
        QCOMPARE(box->Genre->currentText(), QStringLiteral("vCard"));
        QVERIFY(!box->Colonne->isEnabled());
        QVERIFY(box->Enregistrer->isEnabled());
        QCOMPARE(box->Progression->value(), box->Progression->maximum());
        // Nothing is written by a preview.
        QCOMPARE(Read(path), kCard);
        // QDir::Hidden makes a leftover temporary file show up even if its name starts with a dot.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("contacts.vcf")});
    }

    // Eight digits alone follow the chosen origin: 45 67 89 01 becomes 01 45 67 89 01 with origin
    // 0, then 05 45 67 89 01 once Province is clicked.
    void theOriginOfEightDigitsRerunsThePreview() {
        const QString path = folder_.filePath(QStringLiteral("origine.vcf"));
        Write(path, kCard);
        const auto box = Previewed(path, 0);
        QCOMPARE(box->OrigineGroup->ItemIndex(), 0);
        QCOMPARE(Cell(box->Changements->model(), 0, 2), QStringLiteral("01 45 67 89 01"));
        QSignalSpy previewed(box.get(), &TPreviewBox::OnPreviewed);
        QRadioButton* province = box->OrigineGroup->Button(1);
        // A radio button answers clicks only on its mark and caption, so the click goes near the
        // left edge; the middle of a wide button may lie beyond the caption.
        QTest::mouseClick(province, Qt::LeftButton, {}, QPoint(8, province->height() / 2));
        QVERIFY(previewed.wait(10000));
        QCOMPARE(box->Changements->model()->rowCount(), 3);
        QCOMPARE(Cell(box->Changements->model(), 0, 2), QStringLiteral("05 45 67 89 01"));
    }

    void theColumnFoundIsATelephonesAndAnotherRereads() {
        const QString path = folder_.filePath(QStringLiteral("clients.csv"));
        Write(path, kClients);
        const auto box = Previewed(path);
        QCOMPARE(box->Genre->currentText(), QStringLiteral("CSV"));
        QVERIFY(box->Colonne->isEnabled());
        QCOMPARE(box->Colonne->Items(), (QStringList{QStringLiteral("Nom"), QStringLiteral("Contact"),
                                                     QStringLiteral("Téléphone")}));
        QCOMPARE(box->Colonne->currentText(), QStringLiteral("Téléphone"));
        QCOMPARE(box->Changements->model()->rowCount(), 2);
        // One spy serves both rereads below, as each wait asks for a signal newer than those
        // already recorded.
        QSignalSpy previewed(box.get(), &TPreviewBox::OnPreviewed);
        box->Colonne->setFocus();
        QTest::keyClick(box->Colonne, Qt::Key_Up);  // to Contact, as a user chooses
        QVERIFY(previewed.wait(10000));
        QCOMPARE(box->Colonne->currentText(), QStringLiteral("Contact"));
        QCOMPARE(box->Changements->model()->rowCount(), 3);
        // The third row comes from the third client, past Agence, whose number counts in this
        // column.
        QCOMPARE(Cell(box->Changements->model(), 2, 1), QStringLiteral("45 67 89 04"));
        // Read as text, every number of every line.
        box->Genre->setFocus();
        QTest::keyClick(box->Genre, Qt::Key_Down);
        QVERIFY(previewed.wait(10000));
        QCOMPARE(box->Genre->currentText(), QStringLiteral("Texte"));
        QVERIFY(!box->Colonne->isEnabled());
        // Two numbers from Mairie, one from Agence and two from Cabinet Exemple.
        QCOMPARE(box->Changements->model()->rowCount(), 5);
    }

    void anUntickedChangeStaysByteForByteAndTheBackupIsNamed() {
        const QString path = folder_.filePath(QStringLiteral("sauve.vcf"));
        Write(path, kCard);
        const auto box = Previewed(path);
        box->Changements->setFocus();
        // One step down reaches row 1, whose tick Space then toggles; the check that follows would
        // catch a different starting row.
        QTest::keyClick(box->Changements, Qt::Key_Down);
        QTest::keyClick(box->Changements, Qt::Key_Space);
        QCOMPARE(box->Changements->model()->index(1, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
        QCOMPARE(box->Comptes->text(), QStringLiteral("3 changements, dont 2 cochés ; 1 numéro laissé tel quel"));
        QVERIFY(box->Sauvegarde->isChecked());
        Saved(*box, box->Enregistrer);
        QCOMPARE(Read(path), kSavedCard);
        QCOMPARE(Read(path + QStringLiteral(".orig")), kCard);
        QCOMPARE(box->Resultat->text(),
                 QStringLiteral("Enregistré : 2 numéros changés dans « sauve.vcf » ; le fichier tel qu'il était est "
                                "gardé sous « sauve.vcf.orig »."));
        // The button's caption turns from Annuler to Fermer only after a successful save; the
        // refused save further down leaves it alone.
        QCOMPARE(box->Annuler->text(), QStringLiteral("&Fermer"));
        // The file is no longer the one previewed.
        QVERIFY(!box->Enregistrer->isEnabled());
        QVERIFY(!box->OrigineGroup->isEnabled());
    }

    void withoutTheBackupOptionNoBackupIsKept() {
        const QString path = folder_.filePath(QStringLiteral("sans.vcf"));
        Write(path, kCard);
        const auto box = Previewed(path);
        QTest::mouseClick(box->Sauvegarde, Qt::LeftButton);
        QVERIFY(!box->Sauvegarde->isChecked());
        Saved(*box, box->Enregistrer);
        // The pattern ends in a star so that a backup named sans.vcf.orig would be listed too.
        QCOMPARE(QDir(folder_.path()).entryList({QStringLiteral("sans.vcf*")}, QDir::Files),
                 QStringList{QStringLiteral("sans.vcf")});
        QVERIFY(box->Resultat->text().endsWith(QStringLiteral("aucune copie de sauvegarde n'est gardée.")));
    }

    void enregistrerSousWritesACopyAndLeavesTheFile() {
        const QString path = folder_.filePath(QStringLiteral("source.vcf"));
        Write(path, kCard);
        chosenFile = folder_.filePath(QStringLiteral("copie.vcf"));
        SetFileChooser([](bool opening, const QString& suggested) {
            // A call that asks for a file to open leaves the suggestion empty, so the comparison
            // below also proves that the chooser was asked for a file to save.
            suggestedFile = opening ? QString() : suggested;
            return chosenFile;
        });
        const auto box = Previewed(path);
        Saved(*box, box->EnregistrerSous);
        // The suggested name keeps the folder and the extension and puts the addition before the
        // dot.
        QCOMPARE(suggestedFile, folder_.filePath(QStringLiteral("source (converti).vcf")));
        QCOMPARE(Read(path), kCard);
        QCOMPARE(Read(chosenFile), kConvertedCard);
        // The source was not touched, so its preview still holds and saving in place stays
        // possible, unlike after a save over the file itself.
        QVERIFY(box->Enregistrer->isEnabled());
    }

    void aFileChangedSinceThePreviewIsLeftAndSaid() {
        const QString path = folder_.filePath(QStringLiteral("change.vcf"));
        Write(path, kCard);
        const auto box = Previewed(path);
        // Rewrites the file behind the box's back, one line longer, between the preview and the
        // save.
        Write(path, kCard + "NOTE:ajout\r\n");
        Saved(*box, box->Enregistrer);
        QCOMPARE(Read(path), kCard + "NOTE:ajout\r\n");
        QCOMPARE(box->Resultat->text(),
                 QStringLiteral("Rien n'est enregistré : « change.vcf » a été changé par un autre programme depuis "
                                "l'aperçu ; le fichier reste tel quel."));
        QCOMPARE(box->Annuler->text(), QStringLiteral("&Annuler"));
        QVERIFY(box->Enregistrer->isEnabled());
    }

    void aFileThatCannotBeReadIsSaid() {
        const auto box = Previewed(folder_.filePath(QStringLiteral("absent.vcf")));
        // The reason comes from the system's own French message, so it is fetched rather than
        // written out here. The check after it stops the test with a clear cause when there is no
        // such text.
        const std::string missing = FrenchSystemText(ENOENT);
        QVERIFY2(!missing.empty(), "the system has no French text for a missing file");
        QCOMPARE(box->Resultat->text(), QStringLiteral("« absent.vcf » : ouverture impossible : ") +
                                            QString::fromStdString(missing) + u'.');
        QVERIFY(!box->Enregistrer->isEnabled());
        QVERIFY(!box->EnregistrerSous->isEnabled());
    }

    void escapeAndAnnulerCloseWithoutWritingAndStopTheReading_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Annuler") << false;
    }
    // The box is built directly instead of through Previewed, which would wait for the end of the
    // reading; here it must be closed while the reading is under way.
    void escapeAndAnnulerCloseWithoutWritingAndStopTheReading() {
        QFETCH(bool, escape);
        const QString path = folder_.filePath(QStringLiteral("long.txt"));
        QByteArray text;
        // 10 + i % 90 runs from 10 to 99, so the last pair always has two digits. Each line takes
        // 21 bytes, about 2.1 MB in all, to keep the reading busy long enough to be interrupted.
        for (int i = 0; i < 100000; ++i) text += "Mairie : 45 67 89 " + QByteArray::number(10 + i % 90) + "\n";
        Write(path, text);
        TPreviewBox box(nullptr, path, 1);
        QSignalSpy previewed(&box, &TPreviewBox::OnPreviewed);
        // Both lambdas capture nothing and so convert to the same function pointer type, which the
        // conditional operator needs to choose between them.
        SetModalHook(escape ? [](TForm& form) { QTest::keyClick(&form, Qt::Key_Escape); }
                            : [](TForm& form) { QTest::mouseClick(static_cast<TPreviewBox&>(form).Annuler, Qt::LeftButton); });
        QCOMPARE(box.ShowModal(), int(mrCancel));
        QVERIFY(!box.Reading());
        // Lets the event loop run a little longer, so that a signal still queued by the stopped
        // reading would be counted.
        QTest::qWait(50);
        QCOMPARE(previewed.count(), 0);
        QCOMPARE(Read(path), text);
    }

    void theKeyboardReachesEveryControlByItsLetter_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("reached");
        QTest::newRow("Genre") << 'g' << "Genre";
        QTest::newRow("Changements") << 'c' << "Changements";
        QTest::newRow("Laissés tels quels") << 't' << "Laisses";
        // The letter belongs to the group, but the focus is expected on its chosen button,
        // Province, because Previewed opens the box with origin 1 by default.
        QTest::newRow("Origine") << 'o' << "Province";
        QTest::newRow("Sauvegarde") << 's' << "Sauvegarde";
    }
    void theKeyboardReachesEveryControlByItsLetter() {
        QFETCH(char, letter);
        QFETCH(QString, reached);
        const QString path = folder_.filePath(QStringLiteral("clavier.vcf"));
        Write(path, kCard);
        const auto box = Previewed(path);
        // Shortcuts and focus changes take effect only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QStringList letters;
        for (auto* control : box->findChildren<QWidget*>()) {
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(control)) caption = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(control)) caption = group->title();
            // A caption with a marked letter gives a key, such as Alt+F for &Fermer; a caption
            // without one gives an empty sequence and is passed over.
            if (const QString key = QKeySequence::mnemonic(caption).toString(); !key.isEmpty()) letters << key;
        }
        // A letter used twice would make the set smaller than the list.
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
        // Sent to the window and not to a control, so that the key goes through shortcut handling
        // as a typed one does.
        QTest::keyClick(box->windowHandle(), letter, Qt::AltModifier);
        QWidget* expected = reached == u"Province" ? static_cast<QWidget*>(box->OrigineGroup->Button(1))
                                                   : box->findChild<QWidget*>(reached);
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        // The lists and boxes are named for their labels.
        const auto name = [](QWidget* control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name); };
        QCOMPARE(name(box->Changements), QStringLiteral("Changements :"));
        QCOMPARE(name(box->Laisses), QStringLiteral("Laissés tels quels :"));
        // A drop-down list is named by its text, and labelled.
        const auto labels = QAccessible::queryAccessibleInterface(box->Genre)->relations(QAccessible::Label);
        // Checked before first(), which must not be called on an empty list.
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->object(), box->Label2);
    }

    // Ancien has a row of its own because a line edit handles drops itself and could take the
    // file's address as text.
    void aFileDroppedOnTheWindowIsPreviewed_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("on the window") << "Principale";
        QTest::newRow("on Ancien") << "Ancien";
    }
    void aFileDroppedOnTheWindowIsPreviewed() {
        QFETCH(QString, target);
        const QString path = folder_.filePath(QStringLiteral("depot.vcf"));
        Write(path, kCard);
        QWidget* widget = target == u"Ancien" ? static_cast<QWidget*>(Principale->Ancien) : Principale;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        seenPath.clear();
        // The cast holds only while the preview is the one modal form this drop opens. Closing the
        // form here ends its modal run and lets the test go on.
        SetModalHook([](TForm& form) {
            seenPath = static_cast<TPreviewBox&>(form).NomFichier->accessibleName();
            form.close();
        });
        const QPoint at = widget->rect().center();
        // The events keep only a pointer to data, which therefore has to outlive both of them.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(seenPath, QString());  // only once the drop is over
        // Runs the event loop, in which the preview opens and the hook records the path.
        QTRY_COMPARE(seenPath, path);
        QCOMPARE(Principale->Ancien->text(), QString());
    }

    void textDraggedOnAncienStillDropsThere() {
        QMimeData data;
        data.setText(QStringLiteral("45 67 89 01"));
        const QPoint at = Principale->Ancien->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Principale->Ancien, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Principale->Ancien, &drop);
        QCOMPARE(Principale->Ancien->text(), QStringLiteral("45 67 89 01"));
        // The main window lives on after this test, so the dropped text is taken out again.
        Principale->Ancien->clear();
    }

    // No waiting is needed here, unlike after a drop: the click returns only once the hook has
    // closed the preview, so seenPath is already set.
    void theFichierButtonPreviewsTheChosenFile() {
        chosenFile = folder_.filePath(QStringLiteral("bouton.vcf"));
        Write(chosenFile, kCard);
        SetFileChooser([](bool opening, const QString&) { return opening ? chosenFile : QString(); });
        seenPath.clear();
        SetModalHook([](TForm& form) {
            seenPath = static_cast<TPreviewBox&>(form).NomFichier->accessibleName();
            form.close();
        });
        QTest::mouseClick(Principale->Fichier, Qt::LeftButton);
        QCOMPARE(seenPath, chosenFile);
    }

private:
    // Removed from the disk with its contents when the test object is destroyed.
    QTemporaryDir folder_;
};

// The program as main starts it, this test in place of its message loop.
int main(int argc, char** argv) {
    // The test object is created inside the callback, once the application and the main window
    // exist, and qExec's count of failures becomes the program's result.
    return RunTernavel(argc, argv, [&] {
        Principale->show();
        TestPreviewBox test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "previewbox_test.moc"
