/*
 * Previews what converting one file would change, then saves the ticked changes in place or to a
 * copy. A reading reports through Listener: Detected sets the kind and column, Listed adds batches
 * to the lists, Finished allows saving. Choosing another kind, column or origin goes through
 * StartReading, which throws the old results away and reads again. Save hands the work to a
 * background thread, whose outcome comes back to Saved. reading_ and saving_ also serve as state:
 * each is set while its work is under way, and ShowCounts and the close handling depend on that.
 */
#include "previewbox.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalBlocker>
#include <new>

#include "filechooser.h"
#include "platform/accessibility.h"
#include "platform/announcement.h"
#include "previewlists.h"
#include "previewreading.h"
#include "stored/filesave.h"

namespace {

// Listed scales its progress to this range and Finished jumps to the end of it.
constexpr int kProgressSteps = 1000;

// The kinds in the order Genre lists them.
constexpr convert::InputMode kGenres[] = {convert::InputMode::imVcard, convert::InputMode::imCsv,
                                          convert::InputMode::imText};

// Gives the position of a kind in Genre; a mode outside the table falls back to 2, the text entry.
int GenreOf(convert::InputMode mode) {
    for (int i = 0; i < 3; ++i)
        if (kGenres[i] == mode) return i;
    return 2;
}

// French keeps the singular for 0 and 1, so only a count above 1 takes many: 1 changement, 2
// changements.
QString Counted(std::size_t count, const QString& one, const QString& many) {
    return QLocale(QLocale::French).toString(static_cast<qulonglong>(count)) + u' ' + (count > 1 ? many : one);
}

QString Quoted(const QString& path) { return QStringLiteral("\u00ab %1 \u00bb").arg(QFileInfo(path).fileName()); }

// The counterpart of QFile::encodeName in Save: names and messages of a save result are read as
// bytes in the file system's encoding.
QString Local(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

}  // namespace

TPreviewBox::TPreviewBox(QObject* owner, const QString& path, std::uint8_t origin)
    : TForm(owner), path_(path), origin_(origin), lists_(std::make_unique<TPreviewLists>()) {
    // Read while the box is made.
    reading_ = StartPreview({path_, {}, {}, origin_}, Listener());
    Load(QStringLiteral(":/app/previewbox.ui"));
}

TPreviewBox::~TPreviewBox() {
    // The threads end before the lists they read.
    reading_.reset();
    saving_.reset();
}

void TPreviewBox::FormCreate(QObject*) {
    setWindowTitle(QStringLiteral("Conversion de %1").arg(QFileInfo(path_).fileName()));
    const QString shown = QDir::toNativeSeparators(path_);
    NomFichier->SetCaption(NomFichier->fontMetrics().elidedText(shown, Qt::ElideMiddle, NomFichier->width()));
    NomFichier->setAccessibleName(shown);
    // Qt names no list after its label.
    for (const TLabel* label : {Label4, Label5})
        label->buddy()->setAccessibleName(SpokenCaption(label->text()));
    Changements->setModel(lists_->Changes());
    Changements->SetColumnWidths({90, 250, 250});
    Laisses->setModel(lists_->Lefts());
    Laisses->SetColumnWidths({90, 250});
    connect(lists_.get(), &TPreviewLists::TicksChanged, this, &TPreviewBox::ShowCounts);
    installEventFilter(this);
    // Without this, selecting the origin could pass for a click and start the reading over.
    const QSignalBlocker quiet(OrigineGroup);
    OrigineGroup->SetItemIndex(origin_);
    ShowCounts();
}

bool TPreviewBox::eventFilter(QObject* watched, QEvent* event) {
    // The box filters its own events, as FormCreate installed it; only its Close is handled here.
    if (watched != this || event->type() != QEvent::Close) return TForm::eventFilter(watched, event);
    // A save under way ends before the box can close; a reading stops with it.
    if (saving_) {
        event->ignore();
        return true;
    }
    reading_.reset();
    return false;
}

void TPreviewBox::StartReading() {
    // The old reading goes before the lists are cleared, so that none of its batches lands among
    // the new ones.
    reading_.reset();
    lists_->Clear();
    // Keeps both save buttons off until Finished reports a whole reading.
    whole_ = false;
    Progression->setValue(0);
    Resultat->SetCaption({});
    Enregistrer->setEnabled(false);
    EnregistrerSous->setEnabled(false);
    TPreviewRequest request{path_, {}, {}, static_cast<std::uint8_t>(OrigineGroup->ItemIndex())};
    // As found, until the file's kind is known.
    if (kindKnown_) {
        // Genre may have no selection, index -1, which max turns into the first kind rather than
        // an index outside the table.
        request.mode = kGenres[std::max(0, Genre->currentIndex())];
        if (Colonne->currentIndex() >= 0) request.column = static_cast<std::size_t>(Colonne->currentIndex());
    }
    reading_ = StartPreview(request, Listener());
    ShowCounts();
}

TPreviewListener TPreviewBox::Listener() {
    return {
        [this](const convert::FileKind& kind, convert::InputMode mode, std::size_t column) {
            Detected(kind, mode, column);
        },
        [this](TPreviewLists::TBatch batch, std::uint64_t read, std::uint64_t total) {
            Listed(std::move(batch), read, total);
        },
        [this](const TPreviewEnd& end) { Finished(end); },
    };
}

// Brings Genre and Colonne into line with what the reading found, and keeps the kind: from here on
// StartReading passes on the choices shown instead of leaving them to detection.
void TPreviewBox::Detected(const convert::FileKind& kind, convert::InputMode mode, std::size_t column) {
    kind_ = kind;
    kindKnown_ = true;
    Genre->SetItemIndex(GenreOf(mode));
    QStringList headers;
    for (std::size_t i = 0; i < kind.columns.size(); ++i) {
        const QString header = QString::fromStdString(kind.columns[i].header);
        // With headers, a column named Nom followed by an unnamed one gives "Nom" and "Colonne 2
        // (sans en-tête)"; without headers the same two give "Colonne 1" and "Colonne 2".
        headers.append(!kind.headed      ? QStringLiteral("Colonne %1").arg(i + 1)
                       : header.isEmpty() ? QStringLiteral("Colonne %1 (sans en-t\u00eate)").arg(i + 1)
                                          : header);
    }
    Colonne->SetItems(headers);
    // Index -1 selects nothing: a column has a meaning only for CSV, and only when it is within
    // the columns found.
    Colonne->SetItemIndex(mode == convert::InputMode::imCsv && column < kind.columns.size() ? static_cast<int>(column)
                                                                                            : -1);
    Colonne->setEnabled(mode == convert::InputMode::imCsv && !headers.isEmpty());
}

void TPreviewBox::Listed(std::shared_ptr<const convert::ChangeList> batch, std::uint64_t read, std::uint64_t total) {
    lists_->Append(std::move(batch));
    // A row to stand on from the first, for the keys and a screen reader.
    for (TListView* view : {Changements, Laisses})
        if (!view->currentIndex().isValid() && view->model()->rowCount() > 0)
            view->selectionModel()->setCurrentIndex(view->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // Whole-number scaling: 512 read of 2048 gives 250 steps. A total of 0 leaves the bar where it
    // is and avoids a division by zero.
    if (total > 0) Progression->setValue(static_cast<int>(read * kProgressSteps / total));
}

void TPreviewBox::Finished(const TPreviewEnd& end) {
    // Emptied before ShowCounts, which would otherwise go on showing "Lecture…". The object itself
    // is deleted later, from the event loop.
    reading_.release()->deleteLater();
    whole_ = end.whole;
    // Save hands this identity back with the request, along with the path.
    previewed_ = end.identity;
    Progression->setValue(kProgressSteps);
    if (!end.trouble.isEmpty()) Resultat->SetCaption(Quoted(path_) + QStringLiteral(" : ") + end.trouble + u'.');
    ShowCounts();
    Tell(Comptes->text() + (end.trouble.isEmpty() ? QString() : u' ' + Resultat->text()));
    emit OnPreviewed(this);
}

// Refreshes the count line and both save buttons from the current state, so it has to run after
// whichever of reading_, saving_, whole_, savedInPlace_ or the ticks has changed.
void TPreviewBox::ShowCounts() {
    const std::size_t changes = lists_->ChangeCount();
    const std::size_t lefts = lists_->LeftCount();
    QString counts = changes == 0 ? QStringLiteral("Aucun changement")
                                  : Counted(changes, QStringLiteral("changement"), QStringLiteral("changements"));
    if (changes > 0)
        counts += QStringLiteral(", dont ") +
                  Counted(lists_->TickedCount(), QStringLiteral("coch\u00e9"), QStringLiteral("coch\u00e9s"));
    counts += QStringLiteral(" ; ") + (lefts == 0 ? QStringLiteral("aucun num\u00e9ro laiss\u00e9 tel quel")
                                                  : Counted(lefts, QStringLiteral("num\u00e9ro laiss\u00e9 tel quel"),
                                                            QStringLiteral("num\u00e9ros laiss\u00e9s tels quels")));
    Comptes->SetCaption(reading_ ? QStringLiteral("Lecture\u2026 ") + counts : counts);
    // Saving needs a whole reading, no save under way, no earlier save in place and at least one
    // tick.
    const bool savable = whole_ && !saving_ && !savedInPlace_ && lists_->TickedCount() > 0;
    Enregistrer->setEnabled(savable);
    EnregistrerSous->setEnabled(savable);
}

void TPreviewBox::Tell(const QString& text) { AnnouncePolitely(Comptes, text); }

void TPreviewBox::EnableChoices(bool enabled) {
    Genre->setEnabled(enabled);
    // Colonne needs more than the general permission: the CSV kind selected and columns to choose
    // from.
    Colonne->setEnabled(enabled && Genre->currentIndex() == GenreOf(convert::InputMode::imCsv) &&
                        Colonne->count() > 0);
    OrigineGroup->setEnabled(enabled);
    Sauvegarde->setEnabled(enabled);
}

void TPreviewBox::GenreChange(QObject*) {
    // Coming back to CSV selects the column found at detection, since leaving CSV cleared the
    // selection.
    if (Genre->currentIndex() == GenreOf(convert::InputMode::imCsv) && Colonne->currentIndex() < 0 &&
        !kind_.columns.empty())
        Colonne->SetItemIndex(static_cast<int>(kind_.column));
    // Cleared so that StartReading sends no column with the other kinds.
    if (Genre->currentIndex() != GenreOf(convert::InputMode::imCsv)) Colonne->SetItemIndex(-1);
    Colonne->setEnabled(Genre->currentIndex() == GenreOf(convert::InputMode::imCsv) && Colonne->count() > 0);
    StartReading();
}

void TPreviewBox::ColonneChange(QObject*) { StartReading(); }

void TPreviewBox::OrigineGroupClick(QObject*) { StartReading(); }

// An empty target stands for saving in place.
void TPreviewBox::EnregistrerClick(QObject*) { Save({}); }

void TPreviewBox::EnregistrerSousClick(QObject*) {
    const QFileInfo file(path_);
    // The suggestion stays in the same folder and keeps the last suffix: notes.old.csv becomes
    // notes.old (converti).csv.
    const QString suggested = file.dir().filePath(file.completeBaseName() + QStringLiteral(" (converti).") +
                                                  file.suffix());
    // A cancelled dialog has to stop here: its empty name would mean saving in place to Save.
    if (const QString target = AskFileToSave(this, suggested); !target.isEmpty()) Save(target);
}

void TPreviewBox::AnnulerClick(QObject*) { close(); }

// Starts the save on its own thread and returns at once; Saved finishes the job on the interface
// thread.
void TPreviewBox::Save(const QString& target) {
    const bool inPlace = target.isEmpty();
    const convert::SaveRequest request{QFile::encodeName(path_).toStdString(), previewed_,
                                       QFile::encodeName(target).toStdString(),
                                       Sauvegarde->isChecked() ? kBackupSuffix : ""};
    // The ticks, like the request and the batch pointers, are captured by value, so the thread
    // does not touch lists_.
    const std::vector<bool> ticked = lists_->Ticked();
    Resultat->SetCaption(QStringLiteral("Enregistrement\u2026"));
    saving_ = std::make_unique<TBackgroundWork>([this, request, ticked, batches = lists_->Batches(),
                                                 inPlace](TBackgroundWork& work) {
        convert::SaveResult result;
        // An exception leaving the thread's function would end the program, so running out of
        // memory is turned into a message for the user.
        try {
            convert::ChangeList list;
            for (const TPreviewLists::TBatch& batch : batches) list.Append(*batch);
            result = convert::SaveChosenChanges(request, list, ticked);
        } catch (const std::bad_alloc&) {
            result.message = "m\u00e9moire \u00e9puis\u00e9e ; le fichier reste tel quel";
        }
        // The controls belong to the interface thread, so the outcome is posted there with its own
        // copy of the result.
        work.Post([this, result, inPlace] { Saved(result, inPlace); });
    });
    // Genre, Colonne and OrigineGroup each start a new reading, which would clear the lists that
    // Saved still counts from.
    EnableChoices(false);
    Annuler->setEnabled(false);
    // Comes after saving_ is set, which is what turns the save buttons off.
    ShowCounts();
}

void TPreviewBox::Saved(const convert::SaveResult& result, bool inPlace) {
    // This call runs as an event of the work object itself, so deleting it here would pull it from
    // under its own call; deleteLater waits for the event loop. Emptying saving_ also lets the box
    // close again.
    saving_.release()->deleteLater();
    Annuler->setEnabled(true);
    // After a failure the choices come back, and the ticks remain for another try.
    if (!result.saved) {
        Resultat->SetCaption(QStringLiteral("Rien n'est enregistr\u00e9 : ") + Local(result.message) + u'.');
        EnableChoices(true);
    } else {
        const QString changed = Counted(lists_->TickedCount(), QStringLiteral("num\u00e9ro chang\u00e9"),
                                        QStringLiteral("num\u00e9ros chang\u00e9s"));
        const QString backup = result.backup.empty()
                                   ? QStringLiteral("aucune copie de sauvegarde n'est gard\u00e9e.")
                                   : QStringLiteral("le fichier tel qu'il \u00e9tait est gard\u00e9 sous %1.")
                                         .arg(Quoted(Local(result.backup)));
        Resultat->SetCaption(inPlace ? QStringLiteral("Enregistr\u00e9 : %1 dans %2 ; %3").arg(changed, Quoted(path_), backup)
                                     : QStringLiteral("Enregistr\u00e9 : %1 dans une copie ; %2 reste tel quel.")
                                           .arg(changed, Quoted(path_)));
        // Once true it stays true: the previewed changes have been applied to the file, so
        // ShowCounts offers no further save. A copy leaves it unchanged, and other copies can
        // follow.
        savedInPlace_ = savedInPlace_ || inPlace;
        EnableChoices(!savedInPlace_);
        Annuler->setText(QStringLiteral("&Fermer"));
    }
    // Needed after both outcomes, as saving_ and perhaps savedInPlace_ have changed.
    ShowCounts();
    Tell(Resultat->text());
    emit OnSaved(this);
}
