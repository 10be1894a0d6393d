// The real program, started as the user starts it, ending once its main
// window is first painted.
#include "app/program.h"
#include "firstpaint.h"

int main(int argc, char** argv) {
    QuitOnFirstPaint();
    return TernavelProgram(argc, argv);
}
