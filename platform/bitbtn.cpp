/*
 * A push button that draws its glyph and caption itself over the style's bare bevel. Changing the
 * glyph, its count or the kind drops the split images; the next drawing splits them again and
 * picks the one for the enabled state. A click from the mouse, from Enter or from code reaches one
 * handler, which tells the program first and then does what the kind asks of the window.
 */
#include "bitbtn.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "focusmark.h"
#include "form.h"

namespace {

constexpr int kSpacing = 4;
constexpr int kFocusInset = 4;

struct TKindLook {
    const char* caption;
    const char* glyph;
};

TKindLook KindLook(TBitBtn::TBitBtnKind kind) {
    switch (kind) {
    case TBitBtn::bkOK: return {"&OK", ":/platform/ok.bmp"};
    case TBitBtn::bkClose: return {"&Fermer", ":/platform/close.bmp"};
    case TBitBtn::bkCustom: break;
    }
    // The null caption tells SetKind to leave the present caption, glyph and glyph count alone.
    return {nullptr, nullptr};
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &TBitBtn::Clicked);
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    const TKindLook look = KindLook(kind);
    if (look.caption) {
        setText(QString::fromUtf8(look.caption));
        glyph_ = LoadPicture(QString::fromLatin1(look.glyph));
        numGlyphs_ = 2;
        UpdateImages();
    }
    // Runs for every kind, so changing from bkOK to another kind also takes the default role away.
    setDefault(kind == bkOK);
}

void TBitBtn::SetGlyph(const TPicture& glyph) {
    glyph_ = glyph;
    UpdateImages();
}

void TBitBtn::SetNumGlyphs(int numGlyphs) {
    numGlyphs_ = numGlyphs;
    UpdateImages();
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    update();
}

void TBitBtn::UpdateImages() {
    // CurrentGlyph splits again only when the cache is empty, so any change to glyph_ or
    // numGlyphs_ has to come through here.
    images_.reset();
    update();
}

const TPicture& TBitBtn::CurrentGlyph() const {
    // Fills the mutable cache from a const method; the reference returned below lasts only until
    // UpdateImages resets it.
    if (!images_) images_ = SplitGlyph(glyph_, numGlyphs_);
    return isEnabled() ? images_->Enabled : images_->Disabled;
}

QImage TBitBtn::ShownGlyph() const {
    const TPicture& glyph = CurrentGlyph();
    const qreal ratio = devicePixelRatioF();
    const auto* form = qobject_cast<const TForm*>(window());
    const int pixelsPerInch = form ? form->Scaling().PixelsPerInch() : ScreenPixelsPerInch();
    // At 120 pixels per inch and a device pixel ratio of 2 the factor is 2 * 120 / 96 = 2.5, so a
    // glyph designed 16 pixels wide is asked for at 40. With the ratio set on the image, 40 pixels
    // then take up 20 logical ones.
    QImage shown = glyph.Fitting(glyph.Size() * (ratio * pixelsPerInch / kStandardPixelsPerInch));
    shown.setDevicePixelRatio(ratio);
    return shown;
}

void TBitBtn::Clicked() {
    // Comes before the kind's own action, so the program's handler runs before this button closes
    // the window or sets the modal result.
    emit OnClick(this);
    if (kind_ == bkClose) {
        window()->close();
    } else if (kind_ == bkOK) {
        if (auto* form = qobject_cast<TForm*>(window())) form->SetModalResult(mrOk);
    }
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    // Qt presses on Enter only the buttons of its own dialogs.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the same clicked signal as the mouse, and does nothing on a disabled
        // button.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // The focus is marked once, by the dotted line drawn below.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QImage glyph = ShownGlyph();
    const QSize glyphSize = glyph.isNull() ? QSize(0, 0) : glyph.deviceIndependentSize().toSize();
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    // The gap counts only when there are both a glyph and a caption; one alone is centred without
    // it.
    const int gap = glyph.isNull() || text().isEmpty() ? 0 : kSpacing;
    QPoint glyphAt;
    QRect textRect;
    if (layout_ == blGlyphTop) {
        // In a button 60 high, a glyph of 32, the gap of 4 and a text of 16 leave 8 over: the
        // glyph starts at 4 and the text at 4 + 32 + 4 = 40.
        const int top = (height() - glyphSize.height() - gap - textSize.height()) / 2;
        glyphAt = QPoint((width() - glyphSize.width()) / 2, top);
        textRect = QRect(0, top + glyphSize.height() + gap, width(), textSize.height());
    } else {
        const int left = (width() - glyphSize.width() - gap - textSize.width()) / 2;
        glyphAt = QPoint(left, (height() - glyphSize.height()) / 2);
        textRect = QRect(left + glyphSize.width() + gap, 0, textSize.width(), height());
    }
    // Glyph and caption share this shift, so they move together while the button is held down.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!glyph.isNull()) painter.drawImage(glyphAt + shift, glyph);
    painter.drawItemText(textRect.translated(shift), Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus())
        DrawFocusMark(painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                      palette().color(QPalette::ButtonText));
}
