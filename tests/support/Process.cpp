/*
 * Starts a program with one end of a socket pair as its input and output and a memory file as its
 * standard error, and talks to it in lines. `ReadLine` gathers bytes in `output` until a line is
 * whole and keeps the rest for the next call. `status` stays empty until `AwaitExit` has reaped
 * the child; `Signal` and the destructor go by it, since the system may give the id to another
 * process afterwards.
 */
#include "tests/support/Process.h"

#include "tests/support/Eventually.h"

#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Vantrel::Testing
{

Process::Process(std::vector<std::string> command) : errorFile(memfd_create("errors", MFD_CLOEXEC))
{
    // A socket and not a pipe, so that writing to a process that has ended raises no signal.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("No socket pair");
    socket = ends[0];

    // The extra element stays null and ends the list, as `posix_spawn` requires.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorFile, STDERR_FILENO);
    const int error = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the test kept this end open too, `read` would never report that the child has closed its
    // output.
    close(ends[1]);
    if (error != 0)
        throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process()
{
    if (!status)
    {
        Signal(SIGKILL);
        waitpid(id, nullptr, 0);
    }
    std::fputs(GetErrors().c_str(), stderr);
    close(errorFile);
    close(socket);
}

std::string Process::GetErrors() const
{
    // Opening the file anew gives an offset of its own, so this reads from the start and leaves
    // the child's writing position alone.
    return (std::ostringstream() << std::ifstream("/proc/self/fd/" + std::to_string(errorFile)).rdbuf()).str();
}

void Process::WriteLine(const std::string& line) const
{
    const std::string bytes = line + '\n';
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine()
{
    while (output.find('\n') == std::string::npos)
    {
        pollfd ready{.fd = socket, .events = POLLIN};
        if (poll(&ready, 1, 60'000) == 0)
            throw std::runtime_error("The process does not answer");
        std::array<char, 65536> block{};
        const ssize_t count = read(socket, block.data(), block.size());
        if (count <= 0)
            return {};
        output.append(block.data(), static_cast<std::size_t>(count));
    }
    std::string line = output.substr(0, output.find('\n'));
    output.erase(0, line.size() + 1);
    return line;
}

void Process::Signal(int signal) const
{
    if (!status)
        kill(id, signal);
}

int Process::AwaitExit()
{
    int raw = 0;
    if (!status && !Eventually([&] { return waitpid(id, &raw, WNOHANG) == id; }))
        throw std::runtime_error("The process does not end");
    // An exit with 3 gives 3, and an end by SIGKILL gives -9.
    if (!status)
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return *status;
}

}
