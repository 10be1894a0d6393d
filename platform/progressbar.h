#pragma once
// A bar that fills as work goes from Min to Max, at Position; with Max 0 it
// shows work of a length not known. It shows no text of its own.
#include <QProgressBar>

class TProgressBar : public QProgressBar {
    Q_OBJECT
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)
    Q_PROPERTY(int Position READ value WRITE setValue)

public:
    explicit TProgressBar(QWidget* parent);
};
