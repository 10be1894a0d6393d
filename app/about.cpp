/*
 * Loads the box's form from a resource and makes its single instance on request.
 */
#include "about.h"

#include "platform/application.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QObject* owner) : TForm(owner) { Load(QStringLiteral(":/app/aboutbox.ui")); }

void CreateAboutBox() {
    if (!AboutBox) Application->CreateForm(AboutBox);
}
