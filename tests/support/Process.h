#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

/// A child process whose standard input and output the test holds. One that still runs at the end is killed.
class Process
{
public:
    /// The program's path, then its arguments.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    int GetId() const { return id; }

    void WriteLine(const std::string& line) const;

    /// Nothing when the process has closed its output. Throws when it stays silent for a minute.
    std::optional<std::string> ReadLine();

    /// What it has written to standard error so far. All of it goes to the test's own at the end.
    std::string GetErrors() const;

    void Signal(int signal) const;

    /// Waits for the end: the exit status, or minus the signal that ended it. Throws when that takes half a minute.
    int AwaitExit();

private:
    int id = 0;
    int socket = -1;
    int errorFile = -1;
    std::string output;
    std::optional<int> status;
};

}
