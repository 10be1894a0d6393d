// Ternavel: converts an old French telephone number into the number to dial
// since 18 October 1996.
#include <cstdio>

#include "commandline.h"
#include "program.h"

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerCommandLine({argv, static_cast<std::size_t>(argc)}, stdout))
        return *answered;
    return TernavelProgram(argc, argv);
}
