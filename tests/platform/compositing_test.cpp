// Runs under a virtual X server: the probe follows a compositing manager's
// selection as one starts and stops, once the server's notice has come.
#include <xcb/xcb.h>

#include <QTest>
#include <cstdlib>

#include "platform/compositing.h"

namespace {

// A client that holds _NET_WM_CM_S<screen> as a compositing manager does.
class TSelectionHolder {
public:
    TSelectionHolder() : connection_(xcb_connect(nullptr, &screen_)) {}
    // Closing the connection makes the server destroy its window and drop the selection, which is
    // how the manager "stops" in the test.
    ~TSelectionHolder() { xcb_disconnect(connection_); }

    void Own() {
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        // The window is never mapped; it exists because a selection needs a window as its owner.
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // The selection is named per screen, for example _NET_WM_CM_S0 for screen 0.
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen_);
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, name.size(), name.constData()), nullptr);
        xcb_set_selection_owner(connection_, window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        // Asking for a reply makes the server work through the earlier requests first. Without
        // this round trip the probe could look before the selection has an owner.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    // Must stay declared before connection_: members are initialised in this order, and the 0
    // would otherwise overwrite the number that xcb_connect stores here.
    int screen_ = 0;
    xcb_connection_t* connection_;
};

}  // namespace

class CompositingTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheCompositingManagersSelection() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!WindowSystemComposites());
        {
            TSelectionHolder manager;
            manager.Own();
            QTRY_VERIFY(WindowSystemComposites());
        }
        QTRY_VERIFY(!WindowSystemComposites());
    }
};

QTEST_MAIN(CompositingTest)
#include "compositing_test.moc"
