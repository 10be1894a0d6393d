/*
 * Drives the main window: the click handlers pass the typed text and Origin to ConvertedText and
 * show the result in Nouveau.
 */
#include "dialogue.h"

#include "about.h"
#include "filechooser.h"
#include "filedrop.h"
#include "filepreviewing.h"
#include "numbercopy.h"
#include "numbertext.h"
#include "resultannouncement.h"

TPrincipale* Principale = nullptr;
std::uint8_t Origin = 0;

TPrincipale::TPrincipale(QObject* owner) : TForm(owner) {
    Load(QStringLiteral(":/app/principale.ui"));
    // OfferNumberCopy and AcceptFileDrops put event filters on Ancien and Nouveau, which are null
    // until Load.
    OfferNumberCopy(*this);
    AnnounceResult(*this);
    AcceptFileDrops(*this);
}

void TPrincipale::ConversionClick(QObject*) {
    Nouveau->SetText(ConvertedText(Ancien->text(), Origin, TERNAVEL_FORM_DISPLAY));
    Nouveau->repaint();
}

void TPrincipale::OrigineGroupClick(QObject* Sender) {
    Origin = static_cast<std::uint8_t>(OrigineGroup->ItemIndex() & 0xFF);
    ConversionClick(Sender);
}

void TPrincipale::FormCreate(QObject*) {
    // Set directly, so Origin is right whether or not selecting the item raises a click.
    Origin = TERNAVEL_PROVINCE;
    OrigineGroup->SetItemIndex(TERNAVEL_PROVINCE);
}

void TPrincipale::AproposClick(QObject*) {
    // A click can reach the window before the box it makes after its first frame.
    CreateAboutBox();
    AboutBox->ShowModal();
}

void TPrincipale::FichierClick(QObject*) {
    // An empty name means the user chose nothing.
    if (const QString chosen = AskFileToOpen(this); !chosen.isEmpty()) PreviewFiles({chosen});
}
