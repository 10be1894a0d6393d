#pragma once
// Unit About: the About box, one instance shown modally as often as asked.
#include "platform/bitbtn.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"

class TAboutBox : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* Panel1 MEMBER Panel1)
    Q_PROPERTY(TBitBtn* OKButton MEMBER OKButton)
    Q_PROPERTY(TImage* ProgramIcon MEMBER ProgramIcon)
    Q_PROPERTY(TLabel* ProductName MEMBER ProductName)
    Q_PROPERTY(TLabel* Version MEMBER Version)
    Q_PROPERTY(TLabel* NoticeLine MEMBER NoticeLine)
    Q_PROPERTY(TLabel* Comments MEMBER Comments)
    Q_PROPERTY(TLabel* ContactLine MEMBER ContactLine)

public:
    explicit TAboutBox(QObject* owner);

    TPanel* Panel1 = nullptr;
    TBitBtn* OKButton = nullptr;
    TImage* ProgramIcon = nullptr;
    TLabel* ProductName = nullptr;
    TLabel* Version = nullptr;
    TLabel* NoticeLine = nullptr;
    TLabel* Comments = nullptr;
    TLabel* ContactLine = nullptr;
};

extern TAboutBox* AboutBox;

// Makes AboutBox, hidden and owned by the application, unless it is made.
void CreateAboutBox();
