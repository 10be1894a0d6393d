// Checks a screenshot of the running program for the balloon of the hint
// under the cursor.
//   balloonshotcheck shown|hidden SHOT.png CURSOR_X CURSOR_Y MAIN_X MAIN_Y MAIN_W MAIN_H
// shown: a body of the fill colour lies below and right of the cursor, its
// pointer tip one pixel beyond it, no wider than a quarter of the screen and
// the decoration, over the main window, and its shadow checkered over what lies
// beneath along the body's right side and bottom. hidden: no fill-coloured pixel is left.
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cstdio>

namespace {

// The application's hint colour, 0x0080FFFF.
const QRgb kFill = qRgb(255, 255, 128);
const QRgb kBlack = qRgb(0, 0, 0);
constexpr int kWidestDecoration = 16 + 33;
constexpr int kTipSlack = 8;
constexpr int kBand = 6;
constexpr int kCornerRoom = 18;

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

// The first fill pixel of the pointer: the topmost row's leftmost.
QPoint PointerStart(const QImage& shot, const QRect& bounds) {
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (shot.pixel(x, y) == kFill) return {x, y};
    return bounds.topLeft();
}

// The body without the pointer: from the first row filled more than half across.
QRect Body(const QImage& shot, const QRect& bounds) {
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        int filled = 0;
        for (int x = bounds.left(); x <= bounds.right(); ++x) filled += shot.pixel(x, y) == kFill;
        if (2 * filled > bounds.width()) return FillBounds(shot, y);
    }
    return bounds;
}

// The shadow is a checker anchored at the balloon window's origin: black on
// the origin's parity, the background elsewhere (which must not be black).
bool Checkered(const QImage& shot, const QRect& band, QPoint origin) {
    if (!shot.rect().contains(band)) return false;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if ((shot.pixel(x, y) == kBlack) != ((x - origin.x() + y - origin.y()) % 2 == 0)) return false;
    return true;
}

bool Shown(const QImage& shot, QPoint cursor, const QRect& main) {
    const QRect balloon = FillBounds(shot);
    if (balloon.isEmpty()) return Fail("no balloon");
    const QRect body = Body(shot, balloon);
    if (body.left() <= cursor.x() || body.top() <= cursor.y()) return Fail("not below and right of the cursor");
    const QPoint start = PointerStart(shot, balloon);
    const QPoint tip = cursor + QPoint(1, 1);
    if (start.y() - tip.y() > kTipSlack || start.x() - tip.x() > kTipSlack) return Fail("pointer tip off the cursor");
    if (body.width() > shot.width() / 4 + kWidestDecoration) return Fail("wider than a quarter of the screen");
    // Beyond the body's one-pixel frame, clear of its rounded corners.
    const QRect right(body.right() + 2, body.top() + kCornerRoom, kBand, body.height() - 2 * kCornerRoom);
    const QRect below(body.left() + kCornerRoom, body.bottom() + 2, body.width() - 2 * kCornerRoom, kBand);
    if (!Checkered(shot, right, tip)) return Fail("no checkered shadow right of the body");
    if (!Checkered(shot, below, tip)) return Fail("no checkered shadow below the body");
    if (!right.intersects(main) && !below.intersects(main) && !main.contains(tip)) return Fail("not over the main window");
    return true;
}

bool Hidden(const QImage& shot) { return FillBounds(shot).isEmpty() || Fail("a balloon is still shown"); }

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 9) return Fail("usage: shown|hidden SHOT CX CY MX MY MW MH"), 2;
    const QImage shot = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) return Fail("unreadable screenshot"), 2;
    const auto at = [&](int i) { return QString::fromLocal8Bit(argv[i]).toInt(); };
    const QPoint cursor(at(3), at(4));
    const QRect main(at(5), at(6), at(7), at(8));
    const bool shown = QByteArray(argv[1]) == "shown";
    return (shown ? Shown(shot, cursor, main) : Hidden(shot)) ? 0 : 1;
}
