#include "tests/support/OwnNetwork.h"

#include "tests/support/Process.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <variant>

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

/// How `unshare` may make the network: as root, or in a user namespace of its own, where the system lets anyone make
/// one.
using Way = std::vector<std::string>;
const Way AsRoot = {"--net"};
const Way InUserNamespace = {"--user", "--map-root-user", "--net"};

/// `unshare` makes the network and then runs `shell` in it, with the loopback interface up. The tools that it needs may
/// be where only root's search path looks.
std::vector<std::string> InOwnNetwork(const Way& way, const std::string& shell)
{
    const char* path = std::getenv("PATH");
    std::vector<std::string> command = {"/usr/bin/env", std::string(ChildVariable) + "=1",
                                        fmt::format("PATH={}:/usr/sbin:/sbin", path ? path : "/usr/bin:/bin"),
                                        "unshare"};
    command.insert(command.end(), way.begin(), way.end());
    command.insert(command.end(), {"/bin/sh", "-c", "ip link set lo up && " + shell});
    return command;
}

/// The first way that works here, or why none does.
std::variant<Way, std::string> FindWay()
{
    std::string refusals;
    for (const Way& way : {AsRoot, InUserNamespace})
    {
        const auto [output, status] = Run(InOwnNetwork(way, "nft list ruleset"));
        if (status == 0)
            return way;
        refusals += output;
    }
    return refusals;
}

}

bool Enter()
{
    if (std::getenv(ChildVariable))
        return true;

    const std::variant<Way, std::string> way = FindWay();
    if (const auto* refusals = std::get_if<std::string>(&way))
    {
        Skip("A network of the test's own needs unshare, ip and nft, and root or a user namespace: " + *refusals);
        return false;
    }

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::vector<std::string> command = InOwnNetwork(std::get<Way>(way), R"(exec "$0" "$@")");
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
