// Drives a headless KWin for the end-to-end tests (see drivercommands.h):
//   move X Y   the pointer to (X, Y) on the screen, through KWin's fake input
//   click      the left button, pressed and released
//   shot FILE  the screen, through KWin's ScreenShot2, as a PNG
//   opengl     failed when KWin composites otherwise than with OpenGL, without
//              which it has no ScreenShot2
// It stays connected throughout: KWin drops fake input with its client.
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <thread>

#include "drivercommands.h"
#include "fake-input-client-protocol.h"

namespace {

struct TFakeInput {
    wl_display* display = nullptr;
    org_kde_kwin_fake_input* input = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0 || version < 3) return;
    static_cast<TFakeInput*>(data)->input = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 3));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

bool Move(const TFakeInput& fake, double x, double y) {
    org_kde_kwin_fake_input_pointer_motion_absolute(fake.input, wl_fixed_from_double(x), wl_fixed_from_double(y));
    return wl_display_roundtrip(fake.display) >= 0;
}

bool Click(const TFakeInput& fake) {
    org_kde_kwin_fake_input_button(fake.input, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    org_kde_kwin_fake_input_button(fake.input, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    return wl_display_roundtrip(fake.display) >= 0;
}

// KWin writes the picture's raw pixels into the pipe, which it may fill
// before it answers with their size, stride and QImage format; the pipe
// ends once the last copy of its writing end, the message's too, is closed.
bool Shot(const QString& path) {
    int pipe[2];
    if (::pipe(pipe) != 0) return false;
    QByteArray pixels;
    std::thread reader([&] {
        QFile in;
        if (in.open(pipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) pixels = in.readAll();
        else ::close(pipe[0]);
    });
    QDBusMessage reply;
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                                           QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureWorkspace"));
        call << QVariantMap{{QStringLiteral("include-cursor"), false}} << QVariant::fromValue(QDBusUnixFileDescriptor(pipe[1]));
        ::close(pipe[1]);
        reply = QDBusConnection::sessionBus().call(call);
    }
    reader.join();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::fprintf(stderr, "kwin driver: no screenshot: %s\n", qPrintable(reply.errorMessage())), false;
    const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments().front());
    const int width = results.value(QStringLiteral("width")).toInt();
    const int height = results.value(QStringLiteral("height")).toInt();
    const int stride = results.value(QStringLiteral("stride")).toInt();
    const auto format = static_cast<QImage::Format>(results.value(QStringLiteral("format")).toInt());
    if (width <= 0 || pixels.size() < qsizetype(stride) * height) return false;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride, format);
    return image.convertToFormat(QImage::Format_RGB32).save(path);
}

// KWin may start compositing after it takes clients: its type is known once
// compositing is active.
bool ComposesWithOpenGL() {
    QDBusInterface compositor(QStringLiteral("org.kde.KWin"), QStringLiteral("/Compositor"),
                              QStringLiteral("org.kde.kwin.Compositing"));
    for (int tries = 0; tries < 100 && !compositor.property("active").toBool(); ++tries) ::usleep(100'000);
    const QString type = compositor.property("compositingType").toString();
    std::fprintf(stderr, "kwin driver: compositing with %s\n", qPrintable(type));
    // Unknown: the pictures will tell.
    return type.isEmpty() || type.startsWith(QLatin1String("gl"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TFakeInput fake;
    fake.display = wl_display_connect(nullptr);
    if (!fake.display) return std::fputs("kwin driver: no Wayland display\n", stderr), 1;
    wl_registry* registry = wl_display_get_registry(fake.display);
    static constexpr wl_registry_listener listener{&Global, &GlobalRemove};
    wl_registry_add_listener(registry, &listener, &fake);
    // KWin opens its socket before it offers all of its globals.
    for (int tries = 0; !fake.input && tries < 100 && wl_display_roundtrip(fake.display) >= 0; ++tries)
        if (!fake.input) ::usleep(100'000);
    int status = 1;
    if (fake.input) {
        org_kde_kwin_fake_input_authenticate(fake.input, "Ternavel tests", "to point at the program's controls");
        status = RunDriverCommands([&](const QStringList& words) {
            if (words[0] == QLatin1String("move") && words.size() == 3)
                return Move(fake, words[1].toDouble(), words[2].toDouble());
            if (words[0] == QLatin1String("click")) return Click(fake);
            if (words[0] == QLatin1String("shot") && words.size() == 2) return Shot(words[1]);
            if (words[0] == QLatin1String("opengl")) return ComposesWithOpenGL();
            return false;
        });
        org_kde_kwin_fake_input_destroy(fake.input);
    } else {
        std::fputs("kwin driver: no fake input\n", stderr);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(fake.display);
    return status;
}
