#pragma once
// The preview of a file's conversion: what the file holds (its kind, and the
// column of a CSV file, both found and both the user's to change), the
// origin of its 8-digit numbers, every change it would take, each ticked
// until the user unticks it, the numbers left and why, with their counts.
// The file is read on a thread of its own, with a bar showing how far;
// choosing another kind, column or origin reads it again. Nothing is written
// until "Enregistrer" writes the ticked changes into the file, keeping a
// numbered backup if asked, or "Enregistrer sous…" into a copy; what came of
// it is told in the box, and announced. Escape, or "Annuler", closes it
// without writing, stopping the reading.
#include <QString>
#include <cstdint>
#include <memory>

#include "backgroundwork.h"
#include "platform/bitbtn.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/listview.h"
#include "platform/progressbar.h"
#include "platform/radiogroup.h"
#include "stored/fileidentity.h"
#include "stored/filekind.h"

class TPreviewLists;
struct TPreviewEnd;
struct TPreviewListener;
namespace convert {
class ChangeList;
struct SaveResult;
}

class TPreviewBox : public TForm {
    Q_OBJECT
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* NomFichier MEMBER NomFichier)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(TComboBox* Genre MEMBER Genre)
    Q_PROPERTY(TLabel* Label3 MEMBER Label3)
    Q_PROPERTY(TComboBox* Colonne MEMBER Colonne)
    Q_PROPERTY(TRadioGroup* OrigineGroup MEMBER OrigineGroup)
    Q_PROPERTY(TLabel* Comptes MEMBER Comptes)
    Q_PROPERTY(TProgressBar* Progression MEMBER Progression)
    Q_PROPERTY(TLabel* Label4 MEMBER Label4)
    Q_PROPERTY(TListView* Changements MEMBER Changements)
    Q_PROPERTY(TLabel* Label5 MEMBER Label5)
    Q_PROPERTY(TListView* Laisses MEMBER Laisses)
    Q_PROPERTY(TCheckBox* Sauvegarde MEMBER Sauvegarde)
    Q_PROPERTY(TLabel* Resultat MEMBER Resultat)
    Q_PROPERTY(TBitBtn* Enregistrer MEMBER Enregistrer)
    Q_PROPERTY(TBitBtn* EnregistrerSous MEMBER EnregistrerSous)
    Q_PROPERTY(TBitBtn* Annuler MEMBER Annuler)

public:
    // The backup's name is the file's followed by this.
    static constexpr const char* kBackupSuffix = ".orig";

    // Starts reading the file at once, its 8-digit numbers of the origin.
    TPreviewBox(QObject* owner, const QString& path, std::uint8_t origin);
    ~TPreviewBox() override;

    TLabel* Label1 = nullptr;
    TLabel* NomFichier = nullptr;
    TLabel* Label2 = nullptr;
    TComboBox* Genre = nullptr;
    TLabel* Label3 = nullptr;
    TComboBox* Colonne = nullptr;
    TRadioGroup* OrigineGroup = nullptr;
    TLabel* Comptes = nullptr;
    TProgressBar* Progression = nullptr;
    TLabel* Label4 = nullptr;
    TListView* Changements = nullptr;
    TLabel* Label5 = nullptr;
    TListView* Laisses = nullptr;
    TCheckBox* Sauvegarde = nullptr;
    TLabel* Resultat = nullptr;
    TBitBtn* Enregistrer = nullptr;
    TBitBtn* EnregistrerSous = nullptr;
    TBitBtn* Annuler = nullptr;

    TPreviewLists& Lists() const { return *lists_; }
    // The file is being read, or written.
    bool Reading() const { return reading_ != nullptr; }
    bool Saving() const { return saving_ != nullptr; }

public slots:
    void FormCreate(QObject* Sender);
    // Reads the file again as the chosen kind, column or origin has it.
    void GenreChange(QObject* Sender);
    void ColonneChange(QObject* Sender);
    void OrigineGroupClick(QObject* Sender);
    void EnregistrerClick(QObject* Sender);
    void EnregistrerSousClick(QObject* Sender);
    void AnnulerClick(QObject* Sender);

signals:
    // The file has been read to its end, or could not be.
    void OnPreviewed(QObject* sender);
    // A save has ended, well or not.
    void OnSaved(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the file again, as the box's choices say.
    void StartReading();
    TPreviewListener Listener();
    void Detected(const convert::FileKind& kind, convert::InputMode mode, std::size_t column);
    void Listed(std::shared_ptr<const convert::ChangeList> batch, std::uint64_t read, std::uint64_t total);
    void Finished(const TPreviewEnd& end);
    void Save(const QString& target);
    void Saved(const convert::SaveResult& result, bool inPlace);
    void ShowCounts();
    void Tell(const QString& text);
    void EnableChoices(bool enabled);

    QString path_;
    std::uint8_t origin_;
    std::unique_ptr<TPreviewLists> lists_;
    convert::FileKind kind_;
    bool kindKnown_ = false;
    convert::FileIdentity previewed_;
    bool whole_ = false;
    bool savedInPlace_ = false;
    std::unique_ptr<TBackgroundWork> reading_;
    std::unique_ptr<TBackgroundWork> saving_;
};
