/*
 * Shows a list of strings as radio buttons and keeps the selection in itemIndex_, which the check
 * marks merely mirror. Clicks, arrow keys and program calls all go through SetItemIndex, which has
 * UpdateButtons set the marks and tab stops and then emits OnClick. ArrangeButtons places the
 * buttons again after a change of items, columns or size.
 */
#include "radiogroup.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

#include "accessibility.h"

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

void TRadioGroup::SetCaption(const QString& caption) {
    setTitle(caption);
    setAccessibleName(SpokenCaption(caption));
}

void TRadioGroup::SetColumns(int columns) {
    // At least one column, since ArrangeButtons divides by columns_.
    columns_ = std::max(1, columns);
    ArrangeButtons();
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        // Auto-exclusive, as radio buttons are to assistive technology; the
        // group still keeps the selection itself, so that a click on the
        // selected button is told apart from a change.
        auto* button = new QRadioButton(items_.at(i), this);
        button->installEventFilter(this);
        connect(button, &QRadioButton::clicked, this, [this, i] {
            SetItemIndex(i);
            // SetItemIndex returns early for the button already selected, so the marks are set
            // again here to match itemIndex_.
            UpdateButtons();
        });
        buttons_.push_back(button);
    }
    // The selection survives by position, not by text; an index past the new list becomes -1
    // without OnClick.
    if (itemIndex_ >= items_.size()) itemIndex_ = -1;
    UpdateButtons();
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= items_.size()) index = -1;
    // Compared after the range check: with three items, an index of 7 clears the selection, and
    // fires only if there was one.
    if (index == itemIndex_) return;
    itemIndex_ = index;
    UpdateButtons();
    emit OnClick(this);
}

void TRadioGroup::UpdateButtons() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool selected = static_cast<int>(i) == itemIndex_;
        // Set one by one: an exclusive button refuses to be unchecked alone.
        buttons_[i]->setAutoExclusive(false);
        buttons_[i]->setChecked(selected);
        buttons_[i]->setAutoExclusive(true);
        // With nothing selected the first button is the tab stop, so that the keyboard can still
        // enter the group.
        buttons_[i]->setFocusPolicy(selected || (itemIndex_ < 0 && i == 0) ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TRadioGroup::MoveSelection(int step) {
    const int count = static_cast<int>(buttons_.size());
    const int from = std::max(0, itemIndex_);
    // Adding count keeps the sum from going negative: of four items, up from 0 gives (0 - 1 + 4) %
    // 4 = 3. count must not be zero, which eventFilter has checked.
    const int to = (from + step + count) % count;
    SetItemIndex(to);
    Button(to)->setFocus(Qt::TabFocusReason);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || buttons_.empty()) return QGroupBox::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: MoveSelection(-1); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: MoveSelection(1); return true;
    default: return QGroupBox::eventFilter(watched, event);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

// An etched frame whose top edge runs through the middle of the title.
void TRadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    painter.setPen(palette().color(QPalette::Dark));
    // drawRect covers one pixel more than the width and height: at width 100 the dark line spans
    // columns 0 to 98, the light one 1 to 99.
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    const QRect titleRect(8, 0, metrics.size(flags, title()).width(), metrics.height());
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, flags, this->title());
}

void TRadioGroup::ArrangeButtons() {
    if (buttons_.empty()) return;
    const int count = static_cast<int>(buttons_.size());
    // Rounded up: seven items in three columns make (7 + 2) / 3 = 3 rows, and item 4 falls in
    // column 1, row 1.
    const int rows = (count + columns_ - 1) / columns_;
    const int titleHeight = fontMetrics().height();
    const int left = 8;
    const int columnWidth = (width() - 2 * left) / columns_;
    const int rowHeight = std::max(1, (height() - titleHeight - 2) / rows);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(left + column * columnWidth, titleHeight + row * rowHeight,
                                                           columnWidth, rowHeight);
    }
}
