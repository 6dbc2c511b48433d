// Writes a large drawing for timing the programs: make-large-drawing OUT.s01 [SYMBOLS]
#include "LargeDrawing.h"
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-large-drawing OUT.s01 [SYMBOLS]\n");
        return 2;
    }
    constexpr int kDefaultSymbols = 20000;
    const int symbols = argc > 2 ? std::atoi(argv[2]) : kDefaultSymbols;
    support::WriteFile(QString::fromLocal8Bit(argv[1]), bench::MakeLargeDrawing(symbols));
    return 0;
}
