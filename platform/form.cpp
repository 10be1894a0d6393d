#include "form.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "application.h"
#include "bitbtn.h"
#include "formreader.h"
#include "frameextents.h"

namespace {
TModalHook modalHook = nullptr;
}

void SetModalHook(TModalHook hook) { modalHook = hook; }

TForm::TForm(QObject* /*owner*/) : QWidget(nullptr), scaling_(ScreenPixelsPerInch()) {
    UpdateWindowFlags();
}

TForm::~TForm() {
    if (modalLoop_) modalLoop_->quit();
}

void TForm::Load(const QString& resourcePath) {
    const QString error = ReadForm(*this, resourcePath);
    if (!error.isEmpty()) qFatal("%s: %s", qPrintable(resourcePath), qPrintable(error));
    emit OnCreate(this);
}

void TForm::SetClientWidth(int width) { SetClientSize(QSize(width, height())); }

void TForm::SetClientHeight(int height) { SetClientSize(QSize(width(), height)); }

void TForm::SetClientSize(const QSize& size) {
    if (borderStyle_ == bsSizeable) resize(size);
    else setFixedSize(size);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (style == bsSizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
    UpdateWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    UpdateWindowFlags();
}

void TForm::UpdateWindowFlags() {
    Qt::WindowFlags flags = (borderStyle_ == bsDialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A dialog frame never has minimise or maximise boxes; a fixed frame
    // cannot be maximised.
    if (borderStyle_ != bsDialog && (borderIcons_ & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (borderStyle_ == bsSizeable && (borderIcons_ & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void TForm::setVisible(bool visible) {
    if (visible && !placed_) PlaceOnScreen();
    QWidget::setVisible(visible);
}

// Before Qt makes the native window: a window placed after that has Qt ask
// the window system for its frame, a wait on the server each time.
void TForm::PlaceOnScreen() {
    placed_ = true;
    if (position_ != poScreenCenter) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame is centred where a window manager draws one, the client area
    // where none does; the window is placed before it is mapped, so it never
    // jumps.
    const QMargins frame = FrameExtents(*this);
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->geometry();
    const QPoint frameAt(std::max(0, area.x() + (area.width() - outer.width()) / 2),
                         std::max(0, area.y() + (area.height() - outer.height()) / 2));
    setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), size()));
}

void TForm::showEvent(QShowEvent* event) {
    if (!shownBefore_ && activeControl_) activeControl_->setFocus(Qt::ActiveWindowFocusReason);
    shownBefore_ = true;
    QWidget::showEvent(event);
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    BelongToMainForm();
    show();  // placed on its first showing
    activateWindow();
    if (activeControl_) activeControl_->setFocus(Qt::ActiveWindowFocusReason);
    if (modalHook) modalHook(*this);
    if (isVisible() && modalResult_ == mrNone) {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        modalLoop_ = nullptr;
    }
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

// Transient for the main window, so that the window manager keeps the two
// together (minimised, restored, stacked) and offers only a dialog's frame.
void TForm::BelongToMainForm() {
    QWidget* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == this) return;
    winId();  // the native window, to hold the relation
    windowHandle()->setTransientParent(main->windowHandle());
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (result != mrNone && windowModality() != Qt::NonModal) close();
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (windowModality() != Qt::NonModal) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        if (modalLoop_) modalLoop_->quit();
    } else if (Application && Application->MainForm() == this) {
        QCoreApplication::quit();
    }
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // Handed to the window as the window system hands it the Menu key.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(), Qt::NoModifier);
        QCoreApplication::sendEvent(windowHandle(), &menu);
        return;
    }
    // The key KDE and Qt give to "What's This" of the focused control.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::ShiftModifier) {
        if (Application) Application->ShowControlHint(focusWidget());
        return;
    }
    if (event->key() == Qt::Key_Escape && windowModality() != Qt::NonModal) {
        SetModalResult(mrCancel);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (TBitBtn* button : findChildren<TBitBtn*>()) {
            if (button->isDefault() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}
