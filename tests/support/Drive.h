#pragma once

#include "tests/support/Process.h"

#include <filesystem>

namespace Vantrel::Testing
{

/// The real game in a `vantrel-drive` process. It runs on the real clock, so whatever looks for a node waits for it,
/// and throws with what the screen shows when it has not come within half a minute.
///
/// A `path` is the end of a node's path; `index` counts the matches on the frontmost screen that has one. Texts come
/// without their colour tags.
class Drive
{
public:
    struct Node
    {
        std::string Path;
        std::string Text;
    };

    Drive(const std::string& broker, const std::filesystem::path& dataFolder,
          const std::filesystem::path& packageFolder, const std::vector<std::string>& moreOptions = {});

    /// Sends one command line; returns its error, which is empty after a success.
    std::string Try(const std::string& command);

    /// Every active node, now.
    std::vector<Node> GetNodes();

    /// The matches of a path, now.
    std::vector<Node> Find(const std::string& path);

    /// Both wait until the node is there, enabled and in the open.
    void Click(const std::string& path, int index = 0);
    void Type(const std::string& path, const std::string& text, int index = 0);

    /// Waits for the node.
    std::string TextOf(const std::string& path, int index = 0);

    /// Waits until a match, on whichever screen, holds `part` in its text.
    void Await(const std::string& path, const std::string& part = "");

    /// Waits until the node's text is no longer `before`, and returns it.
    std::string AwaitChange(const std::string& path, const std::string& before, int index = 0);

    void AwaitGone(const std::string& path);

    /// Closes the window unless the game has ended, and returns the exit status.
    int Quit();

    Testing::Process Process;

private:
    void Until(const std::string& what, const auto& condition);
    void Repeat(const std::string& command);

    std::string answer;
};

}
