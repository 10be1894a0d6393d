/*
 * Layers caption, alignment and automatic sizing over QLabel, fitting the label to its text
 * whenever the caption is set or AutoSize is switched on.
 */
#include "label.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    SetAlignment(taLeftJustify);
    // Markup in a caption, such as "<b>", is shown as typed.
    setTextFormat(Qt::PlainText);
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
