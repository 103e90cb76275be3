// Runs a target without libFuzzer: on the files given, or else on its seeds and a fixed series of changes to them.

#include "fuzz/Target.h"
#include "support/Files.h"

int main(int argc, char** argv)
{
    constexpr int ROUNDS = 400;

    for (int file = 1; file < argc; ++file)
        fuzz::run(support::readFile(argv[file]));
    if (argc > 1)
        return 0;

    const std::vector<std::string> seeds = fuzz::seeds();
    std::mt19937 random(1);
    for (int round = 0; round < ROUNDS; ++round) {
        std::string input = seeds[round % seeds.size()];
        for (int changes = round % 5; changes > 0; --changes)
            input = fuzz::mutate(input, random);
        fuzz::run(input);
    }
}
