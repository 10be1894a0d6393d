#pragma once
// A text broken into lines for a font and a width, as CalcTextRect measures
// it and DrawText draws it (see drawtext.h for the rules). Each paragraph is
// shaped once; a line is as wide as its text shaped alone would be.
#include <QFont>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

// A window keeps one so that measuring and drawing share the lines; laying
// out again the text and font it holds keeps the lines for any width that
// breaks them the same way.
class TTextLayout {
public:
    TTextLayout();
    ~TTextLayout();
    TTextLayout(const TTextLayout&) = delete;
    TTextLayout& operator=(const TTextLayout&) = delete;

    // Breaks text in font at its line breaks and, with wordbreak, at the
    // spaces before words that pass width pixels.
    void LayOut(const QFont& font, const QString& text, int width, bool wordbreak);
    // The widest line, and one font height per line.
    int Width() const { return width_; }
    int Height() const;
    // Draws the lines with the pen of painter, the first line's top left at
    // (left, top).
    void Draw(QPainter& painter, int left, int top) const;

    struct TLine;

private:
    bool Holds(const QFont& font, const QString& text, int width, bool wordbreak) const;

    QFont font_;
    QString text_;
    bool wordbreak_ = false;
    bool laidOut_ = false;
    // The widths that break the text as it is broken: [lowest_, highest_).
    int lowest_ = 0;
    int highest_ = 0;
    std::vector<TLine> lines_;
    int width_ = 0;
    int lineHeight_ = 0;
};
