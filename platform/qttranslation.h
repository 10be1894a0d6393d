#pragma once
// Qt's own texts (an edit box's menu, a dialog's buttons) in French, as the
// rest of the program is: Qt's French translations, loaded once for the
// application's life. Without them installed Qt keeps its English texts.
void InstallQtTranslation();
