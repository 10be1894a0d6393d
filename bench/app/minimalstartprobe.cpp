// The least a Qt program needs to show the same controls as the main window:
// the yardstick for the real program's start-up time and memory.
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include "firstpaint.h"

namespace {

void AddControls(QWidget& window) {
    auto* frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(4, 4, 297, 117);
    auto* group = new QGroupBox(QStringLiteral(" Origine "), &window);
    group->setGeometry(12, 8, 281, 37);
    auto* ileDeFrance = new QRadioButton(QStringLiteral("Ile-de-France"), group);
    ileDeFrance->setGeometry(8, 14, 130, 20);
    auto* province = new QRadioButton(QStringLiteral("Province"), group);
    province->setGeometry(148, 14, 130, 20);
    province->setChecked(true);
    (new QLabel(QStringLiteral("Ancien numéro :"), &window))->setGeometry(16, 60, 96, 16);
    (new QLabel(QStringLiteral("Nouveau numéro :"), &window))->setGeometry(16, 92, 107, 16);
    auto* ancien = new QLineEdit(&window);
    ancien->setGeometry(132, 56, 160, 25);
    ancien->setMaxLength(23);
    auto* nouveau = new QLineEdit(&window);
    nouveau->setGeometry(132, 88, 160, 25);
    nouveau->setEnabled(false);
    (new QPushButton(QStringLiteral("&Fermer"), &window))->setGeometry(4, 124, 189, 30);
    (new QPushButton(QStringLiteral("A propos..."), &window))->setGeometry(196, 124, 104, 30);
    ancien->setFocus();
}

}  // namespace

int main(int argc, char** argv) {
    QuitOnFirstPaint();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ternavel"));
    window.setFixedSize(305, 158);
    // The face and size the program's window shows at 96 pixels per inch, so
    // that both load the same fonts and draw the same glyphs.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    face.setPixelSize(13);
    window.setFont(face);
    AddControls(window);
    // Where the program opens, so that both meet the pointer of a fresh
    // server, which starts at the screen's centre.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
    window.show();
    return QApplication::exec();
}
