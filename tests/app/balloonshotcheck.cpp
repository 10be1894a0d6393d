// Checks screenshots of the running program for the balloon of the hint
// under the cursor, at scale device pixels to the logical pixel.
//   balloonshotcheck window SHOT [DESKTOP]
//     prints X= Y= WIDTH= HEIGHT= of what differs from the desktop (the
//     picture DESKTOP beyond a dither, or else the colour of the top left
//     pixel), the parked pointer's corner left out.
//   balloonshotcheck appeared SHOT
//     succeeds when a fill-coloured pixel is shown.
//   balloonshotcheck shown BEFORE SHOT CURSOR_X CURSOR_Y MAIN_X MAIN_Y MAIN_W MAIN_H SCALE [pointer]
//     BEFORE is the screen before the balloon, as shots separated by commas
//     that catch a blinking text cursor in both of its states. A body of the fill colour lies
//     below and right of the cursor, its pointer from it, no wider than a
//     quarter of the screen and the decoration, over the main window. Beyond
//     the pointer, above the body, the balloon's window shows what lay
//     beneath; its shadow along the body's right side and bottom is black on
//     the window origin's parity and what lay beneath elsewhere; outside the
//     text no pixel is any but the fill, black or what lay beneath (no half
//     tones). Above one device pixel to the logical pixel the pointer's side
//     steps by single device rows. "pointer" leaves out the pointer's
//     picture, which the compositor draws over the tip.
//   balloonshotcheck hidden SHOT
//     no fill-coloured pixel is left.
//   balloonshotcheck tip SHOT CURSOR_X CURSOR_Y SCALE
//     prints the corner, the pointer's tip, its distance from the cursor and
//     the balloon's window (x, y, width, height), reckoned from the body's
//     fill and the side its pointer lies on, and
//     succeeds when the tip lies within 4 pixels of the cursor and the
//     balloon's window, shadow included, lies whole on the screen.
//   balloonshotcheck protocol LOG
//     the same from a client's WAYLAND_DEBUG log: the shown popup's
//     configured rectangle and the pointer's last place on its parent
//     before it (surface coordinates), with the tip inside the shadow's
//     depth on the sides away from the cursor.
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace {

// The application's hint colour, 0x0080FFFF.
const QRgb kFill = qRgb(255, 255, 128);
const QRgb kBlack = qRgb(0, 0, 0);
// Logical pixels of the balloon's geometry.
constexpr int kDepth = 8;
constexpr int kRoomX = 15;
constexpr int kRoomY = 19;
constexpr int kFarBase = 41;
constexpr int kTextMargin = 9;
constexpr int kWidestDecoration = 16 + 33;
constexpr int kCursorPicture = 40;
constexpr int kBelowEdit = 12;
constexpr qreal kTipReach = 4;

bool Fail(const char* what) {
    std::fprintf(stderr, "balloon check: %s\n", what);
    return false;
}

// The fill-coloured pixels from row top down.
QRect FillBounds(const QImage& shot, int top = 0) {
    QRect bounds;
    for (int y = top; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == kFill) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The body's fill without the pointer: from the first row filled more than half across.
QRect BodyFill(const QImage& shot, const QRect& bounds) {
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        int filled = 0;
        for (int x = bounds.left(); x <= bounds.right(); ++x) filled += shot.pixel(x, y) == kFill;
        if (2 * filled > bounds.width()) return FillBounds(shot, y);
    }
    return bounds;
}

struct TBalloonShot {
    const QList<QImage>& before;
    const QImage& shot;
    qreal scale;
    QPoint cursor;
    QRect body;    // the body's rectangle, outline included
    QRect window;  // the balloon window's rectangle
    QRect text;
    QRect pointerPicture;

    int Px(int logical) const { return qRound(logical * scale); }
    bool Beneath(int x, int y) const {
        for (const QImage& b : before)
            if (shot.pixel(x, y) == b.pixel(x, y)) return true;
        return false;
    }
};

TBalloonShot Measure(const QList<QImage>& before, const QImage& shot, qreal scale, QPoint cursor, const QRect& fill,
                     bool pointerPicture) {
    TBalloonShot b{before, shot, scale, cursor, {}, {}, {}, {}};
    const int line = std::max(1, static_cast<int>(scale));
    b.body = fill.adjusted(-line, -line, line, line);
    b.window = QRect(QPoint(b.body.left() - b.Px(kRoomX), b.body.top() - b.Px(kRoomY)),
                     QPoint(b.body.right() + b.Px(kDepth), b.body.bottom() + b.Px(kDepth)));
    // Text may reach into the device pixel its logical edge cuts.
    const int margin = b.Px(kTextMargin) - 1;
    b.text = b.body.adjusted(margin, margin, -margin, -margin);
    if (pointerPicture) b.pointerPicture = QRect(cursor - QPoint(4, 4), QSize(kCursorPicture, kCursorPicture) * scale);
    return b;
}

bool NoHalfTones(const TBalloonShot& b) {
    for (int y = b.window.top(); y <= b.window.bottom(); ++y)
        for (int x = b.window.left(); x <= b.window.right(); ++x) {
            if (b.text.contains(x, y) || b.pointerPicture.contains(x, y)) continue;
            const QRgb p = b.shot.pixel(x, y);
            if (p != kFill && p != kBlack && !b.Beneath(x, y)) {
                std::fprintf(stderr, "balloon check: pixel %d,%d is #%06x\n", x, y, p & 0xFFFFFF);
                return Fail("a pixel outside the text is neither the balloon's nor what lay beneath");
            }
        }
    return true;
}

// Above the body and beyond the pointer and its shadow, nothing of the balloon.
bool ShowsWhatLayBeneath(const TBalloonShot& b) {
    const QRect strip(QPoint(b.window.left() + b.Px(kFarBase + kDepth) + 2, b.window.top()),
                      QPoint(b.window.right(), b.body.top() - 1));
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (!b.Beneath(x, y)) return Fail("above the body the window hides what lay beneath");
    return !strip.isEmpty() || Fail("no room above the body");
}

// The shadow is a checker anchored at the balloon window's origin: black on
// the origin's parity, what lay beneath (never black here) elsewhere.
bool Checkered(const TBalloonShot& b, const QRect& band) {
    if (!b.shot.rect().contains(band) || band.isEmpty()) return false;
    const QPoint origin = b.window.topLeft();
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const bool dark = (x - origin.x() + y - origin.y()) % 2 == 0;
            if (b.before.front().pixel(x, y) == kBlack) return false;
            if (dark ? b.shot.pixel(x, y) != kBlack : !b.Beneath(x, y)) return false;
        }
    return true;
}

// Enlarged logical pixels step by whole logical pixels: every pair of device
// rows would share the pointer's far side. Its rows below the edit box count,
// clear of the text and its cursor.
bool StepsByDeviceRows(const TBalloonShot& b) {
    if (b.scale < 2) return true;
    const int scan = b.window.left() + b.Px(kFarBase) + 2;
    const auto farSide = [&](int y) {
        int x = scan;
        while (x > b.window.left() && b.Beneath(x, y)) --x;
        return x;
    };
    for (int y = b.window.top() + b.Px(kBelowEdit); y + 1 < b.body.top(); y += 2)
        if (farSide(y) != farSide(y + 1)) return true;
    return Fail("the pointer's side steps by whole logical pixels");
}

bool Shown(const QList<QImage>& before, const QImage& shot, QPoint cursor, const QRect& main, qreal scale,
           bool pointerPicture) {
    const QRect fill = FillBounds(shot);
    if (fill.isEmpty()) return Fail("no balloon");
    const TBalloonShot b = Measure(before, shot, scale, cursor, BodyFill(shot, fill), pointerPicture);
    if (b.body.left() <= cursor.x() || b.body.top() <= cursor.y()) return Fail("not below and right of the cursor");
    const QPoint tip = cursor + QPoint(b.Px(1), b.Px(1));
    if ((b.window.topLeft() - tip).manhattanLength() > 2 * b.Px(1)) return Fail("pointer tip off the cursor");
    if (b.body.width() > shot.width() / 4 + b.Px(kWidestDecoration)) return Fail("wider than a quarter of the screen");
    if (!shot.rect().contains(b.window)) return Fail("the balloon's window leaves the screen");
    const int corner = b.Px(2 * kTextMargin);
    const QRect right(QPoint(b.body.right() + 1, b.body.top() + b.Px(kDepth) + corner),
                      QPoint(b.window.right(), b.body.bottom() - corner));
    const QRect below(QPoint(b.body.left() + b.Px(kDepth) + corner, b.body.bottom() + 1),
                      QPoint(b.body.right() - corner, b.window.bottom()));
    if (!Checkered(b, right)) return Fail("no checkered shadow right of the body");
    if (!Checkered(b, below)) return Fail("no checkered shadow below the body");
    if (!right.intersects(main) && !below.intersects(main) && !main.contains(tip)) return Fail("not over the main window");
    return ShowsWhatLayBeneath(b) && NoHalfTones(b) && StepsByDeviceRows(b);
}

// The fill-coloured pixels of rows within bounds.
QRect FillWithin(const QImage& shot, const QRect& bounds) {
    QRect fill;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (shot.pixel(x, y) == kFill) fill |= QRect(x, y, 1, 1);
    return fill;
}

// The body's fill, its pointer above or below it: the rows filled more than
// half across.
QRect BodyRows(const QImage& shot, const QRect& bounds) {
    QRect rows;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        int filled = 0;
        for (int x = bounds.left(); x <= bounds.right(); ++x) filled += shot.pixel(x, y) == kFill;
        if (2 * filled > bounds.width()) rows |= QRect(bounds.left(), y, bounds.width(), 1);
    }
    return FillWithin(shot, rows);
}

// Where a balloon window lies, its pointer's tip in one of its corners.
struct TTipPlace {
    QRect window;
    QPoint tip;
    bool right;  // the balloon lies right of the tip
    bool below;
};

bool TipNear(const TTipPlace& t, QPoint cursor) {
    const QPoint d = t.tip - cursor;
    const qreal distance = std::hypot(d.x(), d.y());
    std::printf("CORNER=%d TIP=%d,%d DISTANCE=%.1f WINDOW=%d,%d,%d,%d\n", 2 * t.below + t.right, t.tip.x(), t.tip.y(),
                distance, t.window.x(), t.window.y(), t.window.width(), t.window.height());
    return distance <= kTipReach || Fail("the pointer's tip is more than 4 pixels from the cursor");
}

// The tip lies 15 pixels beside the body, 19 above it or 19 below its last
// row; the window reaches the shadow's depth further right and down.
TTipPlace TipFromShot(const QImage& shot, const QRect& fill, qreal scale) {
    const auto px = [scale](int logical) { return qRound(logical * scale); };
    const int line = std::max(1, static_cast<int>(scale));
    const QRect body = fill.adjusted(-line, -line, line, line);
    const QRect all = FillBounds(shot);
    const bool below = all.top() < body.top();
    const QRect rows = below ? QRect(QPoint(all.left(), all.top()), QPoint(all.right(), body.top() - 1))
                             : QRect(QPoint(all.left(), body.bottom() + 1), all.bottomRight());
    const QRect pointer = FillWithin(shot, rows);
    const bool right = pointer.center().x() < body.center().x();
    const QPoint tip(right ? body.left() - px(kRoomX) : body.right() + 1 + px(kRoomX),
                     below ? body.top() - px(kRoomY) : body.bottom() + 1 + px(kRoomY));
    const QRect window = (body | QRect(tip, QSize(1, 1))).adjusted(0, 0, px(kDepth), px(kDepth));
    return {window, tip, right, below};
}

bool TipShown(const QImage& shot, QPoint cursor, qreal scale) {
    const QRect fill = FillBounds(shot);
    if (fill.isEmpty()) return Fail("no balloon");
    const QRect body = BodyRows(shot, fill);
    if (body == fill) return Fail("no pointer beside the body");
    const TTipPlace t = TipFromShot(shot, body, scale);
    const bool near = TipNear(t, cursor);
    return (shot.rect().contains(t.window) || Fail("the balloon's window leaves the screen")) && near;
}

// The pointer's place on the surface it entered, the last one before the
// shown popup's configure, and that configure: the popup whose surface
// acknowledged it (popups that are only asked where they would go never do).
// libwayland writes an object as interface@id before 1.23 and as
// interface#id since, where a message may follow its queue's name in braces.
bool TipFromProtocol(const QString& path) {
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) return Fail("unreadable log");
    const QRegularExpression getPopup(QStringLiteral(R"(-> (xdg_surface[@#]\d+)\.get_popup\(new id (xdg_popup[@#]\d+))"));
    const QRegularExpression configure(
        QStringLiteral(R"( (xdg_popup[@#]\d+)\.configure\((-?\d+), (-?\d+), (\d+), (\d+)\))"));
    const QRegularExpression ack(QStringLiteral(R"(-> (xdg_surface[@#]\d+)\.ack_configure\()"));
    const QRegularExpression pointer(QStringLiteral(
        R"( wl_pointer[@#]\d+\.(?:motion\(\d+|enter\(\d+, wl_surface[@#]\d+), (-?[\d.]+), (-?[\d.]+)\))"));
    QHash<QString, QString> popupOf;
    QHash<QString, QRect> configured;
    QHash<QString, QPointF> pointerAt;
    QPointF at;
    QRect shown;
    QPointF cursor;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine());
        if (const auto m = pointer.match(line); m.hasMatch()) at = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        if (const auto m = getPopup.match(line); m.hasMatch()) popupOf.insert(m.captured(1), m.captured(2));
        if (const auto m = configure.match(line); m.hasMatch()) {
            configured.insert(m.captured(1), QRect(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                                                   m.captured(5).toInt()));
            pointerAt.insert(m.captured(1), at);
        }
        if (const auto m = ack.match(line); m.hasMatch() && configured.contains(popupOf.value(m.captured(1)))) {
            shown = configured.value(popupOf.value(m.captured(1)));
            cursor = pointerAt.value(popupOf.value(m.captured(1)));
        }
    }
    if (shown.isEmpty()) return Fail("no popup was shown");
    std::printf("POPUP=%d,%d,%d,%d POINTER=%.0f,%.0f\n", shown.x(), shown.y(), shown.width(), shown.height(),
                cursor.x(), cursor.y());
    const QPoint p = cursor.toPoint();
    const bool right = shown.center().x() > p.x();
    const bool below = shown.center().y() > p.y();
    const QPoint tip(right ? shown.left() : shown.right() + 1 - kDepth, below ? shown.top() : shown.bottom() + 1 - kDepth);
    return TipNear({shown, tip, right, below}, p);
}

bool Hidden(const QImage& shot) { return FillBounds(shot).isEmpty() || Fail("a balloon is still shown"); }

// A desktop may be dithered anew in every frame.
bool Differs(QRgb a, QRgb b) {
    constexpr int kDither = 16;
    return std::abs(qRed(a) - qRed(b)) > kDither || std::abs(qGreen(a) - qGreen(b)) > kDither ||
           std::abs(qBlue(a) - qBlue(b)) > kDither;
}

// The parked pointer's picture is left out.
bool PrintWindow(const QImage& shot, const QImage& desktop) {
    const QRect parked(shot.width() - 2 * kCursorPicture, shot.height() - 2 * kCursorPicture, 2 * kCursorPicture,
                       2 * kCursorPicture);
    QRect bounds;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((desktop.isNull() ? shot.pixel(x, y) != shot.pixel(0, 0) : Differs(shot.pixel(x, y), desktop.pixel(x, y))) &&
                !parked.contains(x, y))
                bounds |= QRect(x, y, 1, 1);
    if (bounds.isEmpty()) return false;
    std::printf("X=%d Y=%d WIDTH=%d HEIGHT=%d\n", bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return true;
}

QImage Read(const char* path) { return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32); }

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QByteArray mode = argc > 2 ? argv[1] : "";
    if (mode == "window" || mode == "appeared" || mode == "hidden") {
        const QImage shot = Read(argv[2]);
        if (shot.isNull()) return Fail("unreadable screenshot"), 2;
        if (mode == "window") {
            const QImage desktop = argc > 3 ? Read(argv[3]) : QImage();
            if (argc > 3 && desktop.size() != shot.size()) return Fail("unreadable desktop"), 2;
            return PrintWindow(shot, desktop) ? 0 : 1;
        }
        if (mode == "appeared") return FillBounds(shot).isEmpty() ? 1 : 0;
        return Hidden(shot) ? 0 : 1;
    }
    if (mode == "protocol") return TipFromProtocol(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (mode == "tip" && argc == 6) {
        const QImage shot = Read(argv[2]);
        if (shot.isNull()) return Fail("unreadable screenshot"), 2;
        const auto at = [&](int i) { return QString::fromLocal8Bit(argv[i]).toDouble(); };
        return TipShown(shot, QPoint(qRound(at(3)), qRound(at(4))), at(5)) ? 0 : 1;
    }
    if (mode != "shown" || argc < 11) return Fail("usage: window|appeared|hidden SHOT, or shown BEFORE SHOT CX CY MX MY MW MH SCALE [pointer]"), 2;
    const QImage shot = Read(argv[3]);
    QList<QImage> before;
    for (const QString& path : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','))) {
        before.append(Read(path.toLocal8Bit().constData()));
        if (before.back().size() != shot.size()) return Fail("unreadable screenshots"), 2;
    }
    const auto at = [&](int i) { return QString::fromLocal8Bit(argv[i]).toInt(); };
    const QPoint cursor(at(4), at(5));
    const QRect main(at(6), at(7), at(8), at(9));
    const qreal scale = QString::fromLocal8Bit(argv[10]).toDouble();
    const bool pointerPicture = argc > 11 && QByteArray(argv[11]) == "pointer";
    return Shown(before, shot, cursor, main, scale, pointerPicture) ? 0 : 1;
}
