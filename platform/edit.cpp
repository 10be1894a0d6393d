#include "edit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstdlib>

#include "contrast.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
    KeepGreyedTextReadable();
}

namespace {
constexpr int kNarrowestStretch = 80;
constexpr int kStretchStep = 5;
constexpr int kInnerMargin = 2;  // Qt's, between the contents and the text

// QKeyEvent::matches asks the platform theme for its key list at every call,
// which is every keystroke here; that list does not change while the program
// runs. As there, the keypad and group switch modifiers make no difference.
bool IsCopyKey(const QKeyEvent& key) {
    static const QList<QKeyCombination> copyKeys = [] {
        QList<QKeyCombination> keys;
        for (const QKeySequence& binding : QKeySequence::keyBindings(QKeySequence::Copy))
            if (binding.count() == 1) keys << binding[0];
        return keys;
    }();
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return copyKeys.contains(QKeyCombination(modifiers, Qt::Key(key.key())));
}
}  // namespace

void TEdit::SetText(const QString& text) {
    setText(text);
    const int laidOutWidth = EndToStart();
    if (!FitsAsLaidOut(text, laidOutWidth)) CondenseToFit(text);
}

// Qt leaves the cursor at the end, which scrolls a long text's start away;
// on its way to the start it crosses the width the box laid the text out at,
// read from the box's layout rather than shaped again.
int TEdit::EndToStart() {
    const int end = cursorRect().x();
    setCursorPosition(0);
    return std::abs(end - cursorRect().x());
}

// Step by step, since a face may have condensed variants of its own whose
// widths do not follow the stretch.
void TEdit::CondenseToFit(const QString& text) {
    QFont shown = font();
    shown.setStretch(QFont::AnyStretch);
    const int room = TextRoom();
    for (int stretch = QFont::Unstretched - kStretchStep;
         stretch >= kNarrowestStretch && QFontMetrics(shown).horizontalAdvance(text) > room; stretch -= kStretchStep)
        shown.setStretch(stretch);
    if (shown.stretch() != font().stretch()) setFont(shown);
}

// When the box laid out the text itself (it shows control characters as
// spaces) in the designed font, with a pixel to spare for the rounding,
// measuring it again could only agree, and shaping is most of a keystroke's cost.
bool TEdit::FitsAsLaidOut(const QString& text, int laidOutWidth) const {
    if (font().stretch() != QFont::AnyStretch || displayText() != text) return false;
    return laidOutWidth + 1 <= TextRoom();
}

QRect TEdit::TextArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
}

int TEdit::TextRoom() const {
    // One pixel more for the text cursor's place at the end.
    return TextArea().width() - 2 * kInnerMargin - 1;
}

int TEdit::TextBaseline() const {
    const QRect area = TextArea();
    const QFontMetrics metrics = fontMetrics();
    return area.y() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent();
}

void TEdit::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) resize(width(), sizeHint().height());
}

bool TEdit::event(QEvent* event) {
    // Qt's edit box claims the copy keys even with nothing to copy.
    if (event->type() == QEvent::ShortcutOverride && !hasSelectedText() &&
        IsCopyKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) KeepGreyedTextReadable();
}

void TEdit::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);
    KeepGreyedTextReadable();
}

// Styles grey disabled text to near the background; darken it only as far as
// reading needs, so that the box still looks disabled.
void TEdit::KeepGreyedTextReadable() {
    QPalette shown = palette();
    const QColor greyed = shown.color(QPalette::Disabled, QPalette::Text);
    const QColor readable = ReadableColor(greyed, shown.color(QPalette::Disabled, QPalette::Base),
                                          shown.color(QPalette::Active, QPalette::Text));
    shown.setColor(QPalette::Disabled, QPalette::Text, readable);
    if (isReadOnly())
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
                shown.setColor(group, role, shown.color(QPalette::Disabled, role));
    if (shown != palette()) setPalette(shown);
}
