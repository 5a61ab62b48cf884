// What libFuzzer calls. With --seeds=FOLDER a fuzzer first writes its seeds there, and its dictionary to FOLDER.dict.

#include "fuzz/support/Mutator.h"
#include "fuzz/support/Target.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace Vantrel::Fuzz;

namespace
{

// Starts as the target's own words and grows by the seeds' keys when these are written. Each
// Mutator keeps a reference to it, so it has to live as long as the process.
std::vector<std::string> words;

Target& GetTarget()
{
    static const std::unique_ptr<Target> target = MakeTarget();
    return *target;
}

void CollectKeys(std::string_view json, std::set<std::string>& keys)
{
    constexpr std::size_t LongestKey = 40;
    // Finds the quote and colon that end a key, then goes back to its opening quote: in {"id":5}
    // the end is 4, the start 2 and the key "id". Beginning at 1 keeps `end - 1` from wrapping.
    // Empty keys and those over 40 bytes are left out.
    for (std::size_t end = json.find("\":", 1); end != std::string_view::npos; end = json.find("\":", end + 1))
        if (const std::size_t start = json.rfind('"', end - 1) + 1; start < end && end - start <= LongestKey)
            keys.emplace(json.substr(start, end - start));
}

void WriteSeeds(const std::filesystem::path& folder)
{
    create_directories(folder);
    // The set drops duplicates between the target's words and the keys found in the seeds.
    std::set<std::string> keys(words.begin(), words.end());
    for (int number = 0; const Input& seed : GetTarget().MakeSeeds())
    {
        const std::string file = WriteInput(seed);
        std::ofstream(folder / std::to_string(++number), std::ios::binary) << file;
        CollectKeys(file, keys);
    }
    words.assign(keys.begin(), keys.end());
}

void WriteDictionary(const std::filesystem::path& path)
{
    std::ofstream dictionary(path);
    for (const std::string& word : words)
    {
        std::string escaped;
        // Every byte goes out as hex, so quotes, backslashes and control characters need no case
        // of their own: id becomes \x69\x64.
        for (const char c : word)
            escaped += fmt::format("\\x{:02X}", static_cast<std::uint8_t>(c));
        dictionary << '"' << escaped << "\"\n";
    }
}

std::size_t Store(const Input& input, std::uint8_t* data, std::size_t maxSize)
{
    // The buffer holds no more than `maxSize` bytes, so a longer result loses its tail. What is
    // left still reads as an input.
    const std::string file = WriteInput(input).substr(0, maxSize);
    std::ranges::copy(file, data);
    return file.size();
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    constexpr std::string_view Option = "--seeds=";
    words = GetTarget().GetWords();
    for (const std::string argument : std::span(*argv, static_cast<std::size_t>(*argc)))
    {
        if (!argument.starts_with(Option))
            continue;
        WriteSeeds(argument.substr(Option.size()));
        // Has to follow WriteSeeds, which adds the seeds' keys to `words`.
        WriteDictionary(argument.substr(Option.size()) + ".dict");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GetTarget().Run(ReadInput({data, size}));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Input input = ReadInput({data, size});
    Mutator(seed, words).Mutate(input);
    return Store(input, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                                 std::size_t maxSize, unsigned seed)
{
    Input input = ReadInput({first, firstSize});
    Mutator(seed, words).Cross(input, ReadInput({second, secondSize}));
    return Store(input, out, maxSize);
}
