#include "tests/support/OwnNetwork.h"

#include "tests/support/Process.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Vantrel::Testing::OwnNetwork
{

namespace
{

constexpr char ChildVariable[] = "VANTREL_OWN_NETWORK";

/// The program's output, and then its exit status.
std::pair<std::string, int> Run(std::vector<std::string> command)
{
    Process process(std::move(command));
    std::string output;
    while (const std::optional<std::string> line = process.ReadLine())
        output += *line + '\n';
    const int status = process.AwaitExit();
    return {output + process.GetErrors(), status};
}

void Skip(const std::string& why)
{
    GTEST_SKIP() << why;
}

/// `unshare` makes the network and then runs `shell` in it, with the loopback interface up.
std::vector<std::string> InOwnNetwork(const std::string& shell)
{
    return {"/usr/bin/env", std::string(ChildVariable) + "=1", "unshare", "--net", "/bin/sh",
            "-c",           "ip link set lo up && " + shell};
}

}

bool Enter()
{
    if (std::getenv(ChildVariable))
        return true;

    if (const auto [output, status] = Run(InOwnNetwork("nft list ruleset")); status != 0)
    {
        Skip("A network of the test's own needs root, unshare, ip and nft: " + output);
        return false;
    }

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::vector<std::string> command = InOwnNetwork(R"(exec "$0" "$@")");
    command.insert(command.end(), {std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + name});
    const auto [output, status] = Run(command);
    if (output.find("[  SKIPPED ] " + name) != std::string::npos)
        Skip(output);
    else if (status != 0 || output.find("[       OK ] " + name) == std::string::npos)
        ADD_FAILURE() << "In a network of its own:\n" << output;
    return false;
}

void Silence(int port)
{
    const auto [output, status] = Run({"/usr/bin/env", "nft",
                                       fmt::format("add table ip silence; add chain ip silence input {{ type filter "
                                                   "hook input priority 0; }}; add rule ip silence input tcp sport {0} "
                                                   "drop; add rule ip silence input tcp dport {0} drop",
                                                   port)});
    ASSERT_EQ(status, 0) << output;
}

}
