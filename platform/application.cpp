#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "accessibility.h"
#include "dib.h"
#include "focusmark.h"
#include "hintmachinery.h"

TApplication* Application = nullptr;

namespace {
// The program's icon, when its resources carry one, and the same drawn for a
// device pixel ratio of 2.
constexpr const char* kMainIcons[] = {":/MAINICON", ":/MAINICON@2x"};

// Qt scales windows only by whole device pixel ratios; the forms' own scaling
// takes the rest, so that a designed pixel never falls between device pixels.
QApplication* NewQApplication(int& argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    return new QApplication(argc, argv);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : qapp_(NewQApplication(argc, argv)) {
    Application = this;
    InstallFocusMarks();
    QIcon icon;
    for (const char* path : kMainIcons) {
        const QImage image = LoadIconFile(QString::fromLatin1(path));
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    hints_ = new THintMachinery(this);
    InstallAccessibility();
}

TApplication::~TApplication() {
    destroying_ = true;
    // Forms go before the hint machinery and the Qt application.
    while (!forms_.empty()) {
        delete forms_.back();
        forms_.pop_back();
    }
    delete hints_;
    hints_ = nullptr;
    RemoveAccessibility();
    Application = nullptr;
    delete qapp_;
}

QString TApplication::Title() const { return title_; }
void TApplication::SetTitle(const QString& title) {
    title_ = title;
    ShowTitle();
}

// Not Qt's application display name: Qt appends that to every caption.
void TApplication::ShowTitle() {
    if (mainForm_) mainForm_->setWindowIconText(title_);
}

QWidget* TApplication::MainForm() const { return mainForm_; }

void TApplication::AddForm(QWidget* form) {
    forms_.push_back(form);
    if (mainForm_) return;
    mainForm_ = form;
    ShowTitle();
}

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    QApplication::exec();
    return 0;
}

bool TApplication::Destroying() const { return destroying_; }

bool TApplication::ShowHint() const { return hints_ && hints_->ShowHint(); }
void TApplication::SetShowHint(bool show) { if (hints_) hints_->SetShowHint(show); }
void TApplication::ShowControlHint(QWidget* control) {
    if (hints_) hints_->ShowControlHint(control);
}
TColor TApplication::HintColor() const { return hints_ ? hints_->HintColor() : 0; }
void TApplication::SetHintColor(TColor color) { if (hints_) hints_->SetHintColor(color); }
void TApplication::CancelHint() { if (hints_) hints_->CancelHint(); }
THintWindow* TApplication::HintWindow() const { return hints_ ? hints_->HintWindow() : nullptr; }
