/*
 * Plays the game from outside by exchanging lines with its process. `Try` writes one command and
 * reads one reply into `answer`, from which `GetNodes` takes the node list that `Find` and `Await`
 * search. The waiting methods repeat such exchanges through `Until`, which gives up with a report
 * of the visible texts. Commands and replies must stay in step, so a command that skips `Try` has
 * to be the last one.
 */
#include "tests/support/Drive.h"

#include "tests/support/Built.h"
#include "tests/support/Eventually.h"
#include "tests/support/PlainText.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

namespace Vantrel::Testing
{

namespace
{

std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Wraps a word in quotes and escapes quotes and backslashes in it, so that a path or text with
// spaces stays one argument: `a "b"` becomes `"a \"b\""`.
std::string Quote(const std::string& word)
{
    return (std::ostringstream() << std::quoted(word)).str();
}

}

Drive::Drive(const std::string& broker, const std::filesystem::path& dataFolder,
             const std::filesystem::path& packageFolder, const std::vector<std::string>& moreOptions)
    : Process(Concat(
          {GetBuilt("bin/vantrel-drive"), "--broker", broker, "--data-dir", dataFolder, "--package-dir", packageFolder},
          moreOptions))
{}

void Drive::Until(const std::string& what, const auto& condition)
{
    if (Eventually(condition))
        return;
    std::string report = "Waited in vain for " + what + ". The labels show:";
    for (const Node& node : GetNodes())
        if (!node.Text.empty())
            report += "\n" + node.Path + ": " + node.Text;
    throw std::runtime_error(report);
}

std::string Drive::Try(const std::string& command)
{
    Process.WriteLine(command);
    // No line means that the game closed its output, so its exit status is awaited for the report.
    const std::optional<std::string> line = Process.ReadLine();
    if (!line)
        throw std::runtime_error("The game ended with " + std::to_string(Process.AwaitExit()) + " at: " + command);
    answer = *line;
    // The prefix test spares parsing a successful reply, which may be a long node list. It relies
    // on `ok` being the first key, written without spaces.
    return answer.starts_with(R"({"ok":true)") ? "" : nlohmann::json::parse(answer).at("error").get<std::string>();
}

std::vector<Drive::Node> Drive::GetNodes()
{
    Try("nodes");
    std::vector<Node> nodes;
    const auto listing = nlohmann::json::parse(answer);
    for (const auto& node : listing.at("nodes"))
        nodes.push_back({node.at("path"), WithoutColors(node.value("text", ""))});
    return nodes;
}

// Keeps the matches of the last listed screen that has one. A path without a slash begins a new
// screen, and the first match there drops those of earlier screens. With Main/Close, then Dialog
// and Dialog/Text, "Close" still finds Main/Close; a Dialog/Close would replace it.
std::vector<Drive::Node> Drive::Find(const std::string& path)
{
    std::vector<Node> matches;
    bool isNewScreen = false;
    for (const Node& node : GetNodes())
    {
        isNewScreen |= node.Path.find('/') == std::string::npos;
        // The slash put before both sides makes whole names match: "Close" fits Main/Close but not
        // Main/AutoClose.
        if (!('/' + node.Path).ends_with('/' + path))
            continue;
        if (std::exchange(isNewScreen, false))
            matches.clear();
        matches.push_back(node);
    }
    return matches;
}

void Drive::Repeat(const std::string& command)
{
    Until(command, [&] { return Try(command).empty(); });
}

void Drive::Click(const std::string& path, int index)
{
    Repeat("click " + Quote(path) + ' ' + std::to_string(index));
}

void Drive::Type(const std::string& path, const std::string& text, int index)
{
    Repeat("type " + Quote(path) + ' ' + Quote(text) + ' ' + std::to_string(index));
}

std::string Drive::TextOf(const std::string& path, int index)
{
    std::vector<Node> matches;
    // `index` counts from 0, so index 1 waits for two matches. The list is refilled on each poll
    // and the last one is used.
    Until(path, [&] { return std::ssize(matches = Find(path)) > index; });
    return matches[static_cast<std::size_t>(index)].Text;
}

void Drive::Await(const std::string& path, const std::string& part)
{
    Until(path + ' ' + part, [&] {
        return std::ranges::any_of(GetNodes(), [&](const Node& node) {
            // Looks through the nodes of all screens, unlike `Find`. An empty `part` is found in
            // any text, so then the node alone is awaited.
            return ('/' + node.Path).ends_with('/' + path) && node.Text.find(part) != std::string::npos;
        });
    });
}

std::string Drive::AwaitChange(const std::string& path, const std::string& before, int index)
{
    std::string text;
    // `TextOf` waits by itself, so the node may vanish for a while between the old text and the
    // new.
    Until(path + " to change from " + before, [&] { return (text = TextOf(path, index)) != before; });
    return text;
}

void Drive::AwaitGone(const std::string& path)
{
    Until(path + " to go", [&] { return Find(path).empty(); });
}

int Drive::Quit()
{
    // Sent without `Try`, which would throw if the game ended without a reply.
    Process.WriteLine("quit");
    return Process.AwaitExit();
}

}
