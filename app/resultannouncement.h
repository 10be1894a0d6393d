#pragma once
// The result told to assistive technology as it changes, and the one shown
// when it starts to listen: Nouveau is disabled, so screen readers would not
// read it; Ancien, where the user types, carries it as its description
// ("Nouveau numéro : 05 45 67 89 01"), whose change they present on the
// focused box.
class TPrincipale;

void AnnounceResult(TPrincipale& form);
