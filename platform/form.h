#pragma once
// A top-level window built from its form description. Its published fields
// (Q_PROPERTYs pointing to controls) and handlers (slots taking the sender)
// are bound by name when the description is read; OnCreate fires once, after
// the controls exist and before the window is first shown. Closing the main
// form ends the application's message loop. Shift+F10 opens the focused
// control's context menu, as the Menu key does; Shift+F1 shows its hint
// beside it; Escape closes a modal form.
#include <QWidget>

#include "scaling.h"

class QEventLoop;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm;
// Called by ShowModal once the form is shown, before it waits: a test sets
// one to drive or close the form so that nothing blocks. Null: none.
using TModalHook = void (*)(TForm& form);
void SetModalHook(TModalHook hook);

class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(int ClientWidth READ width WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ height WRITE SetClientHeight)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(QWidget* ActiveControl READ ActiveControl WRITE SetActiveControl)

public:
    enum TFormBorderStyle { bsSizeable, bsSingle, bsDialog };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)
    // poScreenCenter centres the form on the screen when it first shows: its
    // frame where a window manager draws one (FrameExtents), its client area
    // where none does; a negative coordinate is raised to 0.
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)

    explicit TForm(QObject* owner);
    ~TForm() override;

    const TScaling& Scaling() const { return scaling_; }

    void SetClientWidth(int width);
    void SetClientHeight(int height);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    QWidget* ActiveControl() const { return activeControl_; }
    void SetActiveControl(QWidget* control) { activeControl_ = control; }

    // Shows the form and waits until it closes; the main window takes no input
    // meanwhile. Returns the modal result (mrCancel when closed otherwise).
    int ShowModal();
    // Placed where Position says on its first showing.
    void setVisible(bool visible) override;
    TModalResult ModalResult() const { return modalResult_; }
    // A result other than mrNone closes a modal form.
    void SetModalResult(TModalResult result);

signals:
    void OnCreate(QObject* sender);

protected:
    // Reads the form description at resourcePath onto this form, then fires
    // OnCreate. A faulty description ends the program with its error.
    void Load(const QString& resourcePath);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetClientSize(const QSize& size);
    void UpdateWindowFlags();
    void PlaceOnScreen();
    void BelongToMainForm();

    TScaling scaling_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = {biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    QWidget* activeControl_ = nullptr;
    TModalResult modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    bool placed_ = false;
    bool shownBefore_ = false;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)
