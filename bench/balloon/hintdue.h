#pragma once
// Hints made due the way Qt makes them due: the cursor rests on a control and
// the control receives the tool-tip event. The same for the program's hint
// machinery, which takes that event, and for Qt's own tooltips.
#include <QObject>

class QWidget;

// Shows window and processes events until the window system has exposed it.
void ShowExposed(QWidget* window);
// Puts the cursor on a corner of window, where no control shows a hint, and
// lets the moves it causes be delivered: Qt then makes no hint due by
// itself, and no move reaches a hint shown after.
void ParkCursorOn(QWidget* window);
// Sends control the tool-tip event at its middle, as Qt does once the
// cursor has rested there.
void SendHintDue(QWidget* control);

// Notes the paints of hint windows (tool-tip windows) anywhere in the
// application; a paint is over once the event loop returns from delivering it.
class THintPaintSeen final : public QObject {
public:
    THintPaintSeen();
    ~THintPaintSeen() override;
    void Reset() { seen_ = false; }
    // Processes events until a hint window has been painted since Reset.
    void Wait();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};
