// Hands a target to libFuzzer. The last argument is the corpus folder, into which the seeds are put.

#include "fuzz/Target.h"
#include "support/Files.h"

#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv)
{
    // The folder must come last on the command line; when the last argument is no folder, no seeds
    // are written.
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (std::filesystem::is_directory(corpus)) {
        int number = 0;
        for (const std::string& seed : fuzz::seeds())
            support::writeFile(corpus / ("seed-" + std::to_string(++number)), seed);
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    std::mt19937 random(seed);
    // One call in three goes to libFuzzer's own mutator, the others to the one that knows the
    // formats.
    if (random() % 3 == 0)
        return LLVMFuzzerMutate(data, size, room);
    // The input is copied into a string first, so data can be overwritten; copy cuts the result at
    // room and returns the length written.
    return fuzz::mutate({data, data + size}, random).copy(reinterpret_cast<char*>(data), room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
