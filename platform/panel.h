#pragma once
// A container framed by an outer and an inner bevel of one pixel each
// (bvNone, bvLowered, bvRaised); its children's client area lies inside them.
#include <QWidget>

class TPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };
    Q_ENUM(TBevelCut)

    explicit TPanel(QWidget* parent);

    TBevelCut BevelInner() const { return inner_; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return outer_; }
    void SetBevelOuter(TBevelCut cut);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateMargins();

    TBevelCut inner_ = bvNone;
    TBevelCut outer_ = bvRaised;
    QString caption_;
};
