/*
 * Puts a proxy in front of the application's style that replaces its focus rectangle with dotted
 * lines and adds a line to focused edit boxes. Everything else passes through to the wrapped
 * style.
 */
#include "focusmark.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "bevelframe.h"

namespace {

class TFocusMarkStyle : public QProxyStyle {
public:
    explicit TFocusMarkStyle(const QString& base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            DrawFocusMark(*painter, option->rect, option->palette.color(QPalette::WindowText));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Drawn after the base style's panel, which would otherwise paint over the line.
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) MarkEditBox(*painter, *option);
    }

private:
    // One device line along the box's outer edge, in the text colour of the
    // window around it.
    static void MarkEditBox(QPainter& painter, const QStyleOption& option) {
        const QColor& colour = option.palette.color(QPalette::WindowText);
        DrawFrameLines(painter, option.rect, colour, colour);
    }
};

}  // namespace

// All four lines lie inside rect, since right() is left + width - 1: at left 0 and width 10 the
// last column is 9.
void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& colour) {
    const QBrush dots(colour, Qt::Dense4Pattern);
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, dots);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, dots);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), dots);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), dots);
}

// setStyle deletes the style it replaces, so the proxy gets a new base made by name, not the
// current object.
void InstallFocusMarks() { QApplication::setStyle(new TFocusMarkStyle(QApplication::style()->name())); }
