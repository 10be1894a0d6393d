#pragma once
// The converted number, offered for copying as Nouveau shows it: Ctrl+C on
// the main window while Ancien has nothing selected, and the window's context
// menu. Offered only while Nouveau shows a number, not the message.
class TPrincipale;

void OfferNumberCopy(TPrincipale& form);
