#pragma once
// The converted number, offered for copying: as Nouveau shows it, with
// Ctrl+C on the main window while Ancien has nothing selected, and both as
// shown and in its international form ("+33 5 45 67 89 01") from the
// window's context menu and, after their own items, from the edit boxes'.
// Each is offered only while there is a number to copy, never the message.
class TPrincipale;

void OfferNumberCopy(TPrincipale& form);
