#pragma once
// A drop-down list of items, of which one is chosen (ItemIndex, -1 for
// none); the box shows it and takes no typing. OnChange fires when the user
// chooses another item, not when the program does, nor for the item chosen
// already.
#include <QComboBox>
#include <QStringList>

class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ currentIndex WRITE SetItemIndex)

public:
    explicit TComboBox(QWidget* parent);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    void SetItemIndex(int index);

signals:
    void OnChange(QObject* sender);

private:
    int chosen_ = -1;
};
