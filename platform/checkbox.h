#pragma once
// A box ticked or not, its caption beside it; the caption's & marks the
// letter that, with Alt, ticks or unticks it. OnClick fires when the user
// changes it, not when the program does.
#include <QCheckBox>

class TCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)

public:
    explicit TCheckBox(QWidget* parent);

signals:
    void OnClick(QObject* sender);
};
