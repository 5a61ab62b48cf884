#pragma once

#include "fuzz/support/Input.h"

#include <random>

namespace Vantrel::Fuzz
{

/// Changes inputs so that most of them still parse, and so reach the code behind the parsers: it replaces whole JSON
/// values, varints and counted texts, and leaves the blind changes to libFuzzer.
class Mutator
{
public:
    /// `words` serve as JSON keys and texts, and must outlive the mutator.
    Mutator(unsigned seed, const std::vector<std::string>& words) : random(seed), words(words) {}

    /// Makes a few changes.
    void Mutate(Input& input);

    /// The same, at times after taking over one of the other input's pieces.
    void Cross(Input& input, const Input& other);

private:
    std::size_t Below(std::size_t bound) { return random() % bound; }
    const auto& Pick(const auto& list) { return list[Below(std::size(list))]; }

    std::int64_t MakeInteger();
    std::string MakeJsonNumber();
    std::string MakeJsonValue();

    void ChangeJson(std::string& json);
    void ChangeVarint(std::string& bytes);
    void ChangeText(std::string& bytes);
    void ChangeBlindly(std::string& bytes);

    std::minstd_rand random;
    const std::vector<std::string>& words;
};

}
