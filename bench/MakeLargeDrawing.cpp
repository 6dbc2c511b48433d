// Writes a drawing for timing the programs: make-large-drawing OUT.s01 big|huge|lines|ten-symbols [SEED]
#include "LargeDrawing.h"
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const auto recipe = argc > 2 ? bench::RecipeNamed(QString::fromLocal8Bit(argv[2])) : std::nullopt;
    if (!recipe) {
        std::fprintf(stderr, "usage: make-large-drawing OUT.s01 big|huge|lines|ten-symbols [SEED]\n");
        return 2;
    }
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    support::WriteFile(QString::fromLocal8Bit(argv[1]), bench::MakeDrawing(*recipe, seed));
    return 0;
}
