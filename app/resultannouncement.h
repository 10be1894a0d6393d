#pragma once
// The result told to assistive technology as it changes, and again when the
// origin changes, without moving the focus from where the user is: a polite
// announcement from Nouveau, named as its label ("Nouveau numéro : 05 45 67
// 89 01"), once for each change, after the handlers that made it. The
// controls keep their hints as their descriptions.
class TPrincipale;

void AnnounceResult(TPrincipale& form);
