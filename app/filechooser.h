#pragma once
// The desktop's file dialog, to choose a file to open or a name to save a
// copy under: the desktop's own through its portal where the platform theme
// uses one (xdg-desktop-portal), Qt's dialog otherwise. Empty when the user
// chose nothing.
#include <QString>

class QWidget;

QString AskFileToOpen(QWidget* parent);
QString AskFileToSave(QWidget* parent, const QString& suggested);

// Answers in place of the dialogs, so that a test never blocks: opening is
// true to open, false to save. Null: the dialogs.
using TFileChooser = QString (*)(bool opening, const QString& suggested);
void SetFileChooser(TFileChooser chooser);
