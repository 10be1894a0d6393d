#pragma once
// Puts a text on the desktop's clipboard through a program that keeps
// offering it after this service has ended, until another program takes the
// clipboard: wl-copy on Wayland, which uses the compositor's data-control
// protocol where it has one, and xclip on X11, an owner of the CLIPBOARD
// selection with no window on the screen. The text reaches the program on
// its standard input, never on a command line.
#include <QObject>
#include <QString>
#include <functional>

class TClipboardCopy : public QObject {
public:
    using QObject::QObject;

    // Starts the copy; failed runs when no program could copy the text.
    void Copy(const QString& text, std::function<void()> failed);
    // A program is still taking a text.
    bool Busy() const { return running_ > 0; }

private:
    int running_ = 0;
};
