#pragma once
// The balloon's dismissal hook: while installed, an application-wide event
// filter hides the hint (Application->CancelHint()) on a mouse press in any
// window of the program, title bars and borders included where the platform
// reports them; on the second physical mouse move since installation; and on a
// repaint of another window whose update rectangle, on the screen, overlaps
// the balloon. It never swallows an event. At most one is installed at a time.
class QObject;
class QWidget;

// The installed filter; null when none.
extern QObject* HookHandle;
// The balloon window the hook serves; null when none.
extern QWidget* HintWindowHandle;
// A mouse move has been seen since the hook was installed.
extern bool MouseMoveSeen;

// Removes any hook still installed, then hooks balloonWindow, which is shown
// at its place. Destroying balloonWindow removes its hook.
void InstallHintHook(QWidget* balloonWindow);
// For the balloon window's hide handler: clears HintWindowHandle and removes
// the hook if there is one. Safe from inside the hook itself.
void RemoveHintHook();
