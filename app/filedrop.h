#pragma once
// Files dropped on the main window, anywhere on it, the edit boxes included,
// are shown converted as the Fichier button shows a chosen one, once the
// drop is over. A drag that holds no local file is left to the controls, so
// that text still drops into Ancien.
class TPrincipale;

void AcceptFileDrops(TPrincipale& form);
