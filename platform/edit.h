#pragma once
// A one-line edit box. OnChange fires after every change of its text, made
// by the user (typing, deleting, cutting, pasting, undoing) or by the program.
// Text set by the program shows from its start, as a new text does in the
// window system's edit boxes; one wider than the box is drawn condensed, down
// to 80 % of its width, so that it shows whole where it can. A disabled box takes neither the focus nor
// input, and its greyed text stays readable (a contrast of at least 4.5:1). A
// read-only box takes the focus but no input, and looks greyed alike.
// Copying with nothing selected is left to the window's shortcuts. With
// AutoSize off its height stays as designed.
#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE SetText)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE SetReadOnly)

public:
    explicit TEdit(QWidget* parent);

    void SetText(const QString& text);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    void SetReadOnly(bool readOnly);
    // Where the box draws its text's baseline: a line of the font's height
    // centred in its contents, as Qt's edit box lays it out.
    int TextBaseline() const;

signals:
    void OnChange(QObject* sender);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int EndToStart();
    bool FitsAsLaidOut(const QString& text, int laidOutWidth) const;
    void CondenseToFit(const QString& text);
    int TextRoom() const;
    QRect TextArea() const;
    void KeepGreyedTextReadable();

    bool autoSize_ = true;
};
