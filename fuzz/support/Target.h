#pragma once

#include "fuzz/support/Input.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Fuzz
{

/// A door through which outside bytes come. One object serves all the inputs of a process.
class Target
{
public:
    virtual ~Target() = default;

    /// Sound inputs for the fuzzer to start from.
    virtual std::vector<Input> MakeSeeds() = 0;

    /// Keys and texts that mean something behind the door. Those that stand in the seeds' JSON need not be named.
    virtual std::vector<std::string> GetWords() const = 0;

    /// Feeds one input to the game, from the same state each time. An exception that leaves it is a finding.
    virtual void Run(const Input& input) = 0;
};

/// Each fuzzer defines it.
std::unique_ptr<Target> MakeTarget();

/// Runs a step whose failure the game logs and survives; false when it failed. A logic error or a lack of memory is a
/// finding.
bool Attempt(const auto& step)
try
{
    step();
    return true;
}
catch (const std::runtime_error&)
{
    return false;
}

}
