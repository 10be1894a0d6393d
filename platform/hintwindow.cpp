/*
 * Measures, fills and paints the hint window. ActivateHint sets the caption, which by default
 * resizes the window through CaptionChanged and CalcHintRect, and then applies the caller's
 * rectangle, which therefore wins. Measuring and painting both pass the caption through
 * HintDisplayText and use the canvas font, so the text is drawn with the lines that were measured.
 */
#include "hintwindow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr int kTextWidthMargin = 6;
constexpr int kTextHeightMargin = 4;
constexpr int kTextInset = 2;
constexpr int kUnlimitedWidth = 10000;
}  // namespace

QString HintDisplayText(const QString& caption) {
    QString text = caption;
    // The pair goes first; otherwise "a\r\nb" would end up with two line breaks instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

THintWindow::THintWindow(QObject* /*owner*/) : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QLatin1String(kHintWindowName));
    setAttribute(Qt::WA_ShowWithoutActivating);
    canvasFont_.SetFromQFont(QToolTip::font());
}

void THintWindow::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    // The caption is the window's text, as the desktop shows it.
    setWindowTitle(caption);
    CaptionChanged();
}

void THintWindow::SetColor(TColor color) {
    color_ = color;
    update();
}

QRect THintWindow::CalcHintRect(const QString& text) const {
    const QFont font = canvasFont_.ToQFont();
    // The font is compared too, because CanvasFont hands out a reference through which it can
    // change without the window being told.
    if (measured_ && measured_->text == text && measured_->font == font) return measured_->rect;
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, kUnlimitedWidth, 0), Qt::AlignLeft, HintDisplayText(text));
    // A text of 100 by 15 gives 106 by 19; paintEvent insets it by 2 on each side, which leaves
    // 102 by 15.
    const QSize size(bounds.width() + kTextWidthMargin, bounds.height() + kTextHeightMargin);
    measured_ = TMeasured{font, text, QRect(QPoint(), size)};
    return measured_->rect;
}

void THintWindow::CaptionChanged() { resize(CalcHintRect(caption_).size()); }

void THintWindow::ActivateHint(const QRect& rect, const QString& text) {
    SetCaption(text);
    setGeometry(rect);
    show();
    raise();
}

void THintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(color_));
    painter.setPen(ColorToQColor(clWindowFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(canvasFont_.ToQFont());
    painter.setPen(ColorToQColor(canvasFont_.Color()));
    painter.drawText(rect().adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset), Qt::AlignLeft,
                     HintDisplayText(caption_));
}
