/*
 * Watches drag events on the main window and its two edit boxes, and takes over those that carry
 * local files. Offer accepts the drag, Take accepts the drop and queues the preview; both return
 * false otherwise, which lets the event go on to the control.
 */
#include "filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "dialogue.h"
#include "filepreviewing.h"

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

class TFileDrop : public QObject {
public:
    explicit TFileDrop(TPrincipale& form) : QObject(&form), form_(form) {
        form.setAcceptDrops(true);
        // Qt sends a drag to the edit box under the pointer, so a filter on the form alone would
        // miss it.
        for (QWidget* control : {static_cast<QWidget*>(form.Ancien), static_cast<QWidget*>(form.Nouveau)})
            control->installEventFilter(this);
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: return Offer(static_cast<QDropEvent*>(event));
            case QEvent::Drop: return Take(static_cast<QDropEvent*>(event));
            default: return false;
        }
    }

private:
    static bool Offer(QDropEvent* event) {
        if (LocalFiles(event->mimeData()).isEmpty()) return false;
        // A copy, so that the source program does not remove its files as after a move.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return true;
    }

    bool Take(QDropEvent* event) {
        const QStringList files = LocalFiles(event->mimeData());
        if (files.isEmpty()) return false;
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // The dragging program waits for the drop to end: the preview comes after.
        QTimer::singleShot(0, &form_, [files] { PreviewFiles(files); });
        return true;
    }

    TPrincipale& form_;
};

}  // namespace

// The form, as parent, deletes the filter.
void AcceptFileDrops(TPrincipale& form) { new TFileDrop(form); }
