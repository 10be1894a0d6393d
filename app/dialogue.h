#pragma once
// Unit Dialogue: the main window. Origin follows the origin radio group's
// selection (0 Ile-de-France, 1 Province): 0 when the program loads, 1 from
// the creation of the main window on.
#include <cstdint>

#include "balloon/balloonhint.h"
#include "platform/bevel.h"
#include "platform/bitbtn.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/radiogroup.h"

class TPrincipale : public TForm {
    Q_OBJECT
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TEdit* Ancien MEMBER Ancien)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(TEdit* Nouveau MEMBER Nouveau)
    Q_PROPERTY(TBitBtn* Fermer MEMBER Fermer)
    Q_PROPERTY(TRadioGroup* OrigineGroup MEMBER OrigineGroup)
    Q_PROPERTY(TBalloonHint* BalloonHint1 MEMBER BalloonHint1)
    Q_PROPERTY(TBevel* Encadre MEMBER Encadre)
    Q_PROPERTY(TBitBtn* Apropos MEMBER Apropos)
    Q_PROPERTY(TBitBtn* Fichier MEMBER Fichier)

public:
    explicit TPrincipale(QObject* owner);

    TLabel* Label1 = nullptr;
    TEdit* Ancien = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* Nouveau = nullptr;
    TBitBtn* Fermer = nullptr;
    TRadioGroup* OrigineGroup = nullptr;
    TBalloonHint* BalloonHint1 = nullptr;
    TBevel* Encadre = nullptr;
    TBitBtn* Apropos = nullptr;
    TBitBtn* Fichier = nullptr;

public slots:
    // Shows in Nouveau the conversion of Ancien's text for Origin, repainted
    // before returning.
    void ConversionClick(QObject* Sender);
    // Takes the selected origin into Origin and recomputes at once.
    void OrigineGroupClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    // Shows the About box modally.
    void AproposClick(QObject* Sender);
    // Asks for a file through the desktop's file dialog and shows what
    // converting it would change.
    void FichierClick(QObject* Sender);
};

extern TPrincipale* Principale;
extern std::uint8_t Origin;
