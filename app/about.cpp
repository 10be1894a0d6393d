#include "about.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QObject* owner) : TForm(owner) { Load(QStringLiteral(":/app/aboutbox.ui")); }
