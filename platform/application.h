#pragma once
// The application object: title, forms, the message loop, and the hint
// machinery with its swappable hint window class. One instance, `Application`,
// made by main before any form and destroyed last. It has Qt scale windows
// by whole device pixel ratios only (rounding 1.5 down, 1.75 up); the rest of
// a screen's resolution reaches the forms as logical pixels per inch.
#include <QObject>
#include <QString>
#include <vector>

#include "color.h"

class QApplication;
class QWidget;
class THintWindow;
class THintMachinery;

// A class reference for hint windows: the meta-object of a THintWindow
// subclass with a Q_INVOKABLE constructor taking the owner (QObject*).
using THintWindowClass = const QMetaObject*;

// The class the application makes its one hint window from.
extern THintWindowClass HintWindowClass;

// HintColor until the program sets another: pale yellow.
constexpr TColor kDefaultHintColor = 0x0080FFFF;

class TApplication : public QObject {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The text shown for the minimised application: the main window's icon
    // name. Window captions stay exactly as their forms give them.
    QString Title() const;
    void SetTitle(const QString& title);

    // Makes a form owned by the application; the first one made becomes the
    // main window. Forms are destroyed with the application, the last made
    // first.
    template <class Form>
    void CreateForm(Form*& reference) {
        reference = new Form(this);
        AddForm(reference);
    }
    QWidget* MainForm() const;

    // Shows the main window and processes messages until it closes; returns
    // the program's exit code, 0.
    int Run();

    // True from the start of the application's destruction on.
    bool Destroying() const;

    // Hints. Switching ShowHint off frees the hint window; switching it on
    // makes a new one of HintWindowClass at once and gives it HintColor.
    bool ShowHint() const;
    void SetShowHint(bool show);
    TColor HintColor() const;
    void SetHintColor(TColor color);
    // Hides the current hint and forgets the control it belongs to.
    void CancelHint();
    // Shows the hint of control, or of the nearest parent that has one,
    // pointing at the middle of its bottom edge: asked for from the keyboard.
    void ShowControlHint(QWidget* control);
    THintWindow* HintWindow() const;

private:
    void AddForm(QWidget* form);
    void ShowTitle();

    QApplication* qapp_;
    QString title_;
    std::vector<QWidget*> forms_;
    QWidget* mainForm_ = nullptr;
    bool destroying_ = false;
    THintMachinery* hints_ = nullptr;
};

extern TApplication* Application;
