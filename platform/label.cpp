/*
 * Keeps a label's text, alignment and size, and itself paints a one-line label of a TEdit, so that
 * both texts share a baseline; other labels are left to QLabel.
 */
#include "label.h"

#include <QPainter>
#include <QStyle>

#include "edit.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    SetAlignment(taLeftJustify);
    setTextFormat(Qt::PlainText);
}

void TLabel::paintEvent(QPaintEvent* event) {
    const auto* box = qobject_cast<const TEdit*>(buddy());
    if (!box || wordWrap()) return QLabel::paintEvent(event);
    const QFontMetrics metrics = fontMetrics();
    // Label and box need not be parent and child, so the position goes through their window. With
    // the baseline at 14 and an ascent of 11, the line starts at 3.
    const int baseline = mapFrom(window(), box->mapTo(window(), QPoint(0, box->TextBaseline()))).y();
    QRect line = contentsRect();
    line.setTop(baseline - metrics.ascent());
    // Follows setTop, which keeps the bottom edge and so changes the height.
    line.setHeight(metrics.height());
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
    QPainter painter(this);
    style()->drawItemText(&painter, line, alignment() | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
                          palette(), isEnabled(), text(), foregroundRole());
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_) adjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == taCenter       ? Qt::AlignHCenter
                                     : alignment == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) adjustSize();
}
