/*
 * Turns lines of standard input into calls on the window, one a frame, and writes a JSON answer
 * for each command. Step is the entry: it sits out a running wait, then takes a line from ReadLine
 * and hands it to Run. Errors thrown on the way become an answer with "ok" false, so a bad command
 * does not end the session.
 */
#include "tools/drive/Console.h"

#include "tools/drive/Pilot.h"

#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <utility>

namespace Vantrel::Pilot
{

namespace
{

using Json = nlohmann::ordered_json;

void Answer(const Json& answer = {{"ok", true}})
{
    // The dump is compact, which keeps an answer on one line. Bytes that are not valid UTF-8 are
    // replaced, where the default would throw.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

std::vector<std::string> SplitWords(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Skipping the blanks first makes trailing ones end the loop instead of adding an empty word.
    // Quotes keep blanks together: type Name "a b" gives three words.
    while (!(stream >> std::ws).eof())
        if (!(stream >> std::quoted(words.emplace_back())))
            throw std::invalid_argument("A quote is not closed");
    return words;
}

int ToCount(const std::string& word)
{
    int count = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
    // The whole word has to be a number: "12x", "-1", an empty word and a number too large for an
    // int are all refused.
    if (error != std::errc() || end != word.data() + word.size() || count < 0)
        throw std::invalid_argument("Not a count: " + word);
    return count;
}

Json ListNodes()
{
    Json nodes = Json::array();
    for (const NodeInfo& node : GetNodes())
    {
        nodes.push_back({{"path", node.Path}});
        if (node.HasText())
            nodes.back()["text"] = node.Text;
    }
    return nodes;
}

}

void Console::Step()
{
    if (waitEnd && Engine::Clock::Steady() < *waitEnd)
        return;
    // The answer to a wait is sent only now, when its time is over, and the next command may run
    // in the same call.
    if (std::exchange(waitEnd, {}))
        Answer();
    try
    {
        if (const std::optional<std::string> line = ReadLine())
            Run(*line);
        else if (inputEnded)
            CloseWindow();
    }
    catch (const std::exception& error)
    {
        Answer({{"ok", false}, {"error", error.what()}});
    }
}

std::optional<std::string> Console::ReadLine()
{
    pollfd ready{.fd = STDIN_FILENO, .events = POLLIN};
    // A zero timeout makes poll return at once. Reading stops at the first line break, and
    // whatever came after it stays in the buffer for later calls.
    while (!inputEnded && input.find('\n') == std::string::npos && poll(&ready, 1, 0) > 0)
    {
        std::array<char, 4096> block{};
        const ssize_t count = read(STDIN_FILENO, block.data(), block.size());
        // A last line without a line break gets one, so it still runs before the end of the input
        // closes the window.
        inputEnded = count <= 0;
        if (!inputEnded)
            input.append(block.data(), static_cast<std::size_t>(count));
        else if (!input.empty())
            input += '\n';
    }
    const std::size_t end = input.find('\n');
    if (end == std::string::npos)
        return {};
    std::string line = input.substr(0, end);
    input.erase(0, end + 1);
    return line;
}

void Console::Run(const std::string& line)
{
    const std::vector<std::string> words = SplitWords(line);
    // Checks the name and the number of words: click with one argument and one optional takes two
    // or three words. It reads the first word, so it may be called only after the check for an
    // empty line.
    const auto is = [&](std::string_view command, std::size_t arguments, std::size_t optional = 0) {
        return words[0] == command && words.size() > arguments && words.size() <= 1 + arguments + optional;
    };
    const auto indexAt = [&](std::size_t place) { return place < words.size() ? ToCount(words[place]) : 0; };

    if (words.empty())
        return;
    if (is("nodes", 0))
        return Answer({{"ok", true}, {"nodes", ListNodes()}});

    if (is("click", 1, 1))
        Click(words[1], indexAt(2));
    else if (is("type", 2, 1))
        Type(words[1], words[2], indexAt(3));
    else if (is("wait", 1))
        waitEnd = Engine::Clock::Steady() + std::chrono::milliseconds(ToCount(words[1]));
    else if (is("shot", 1))
        Shot(words[1]);
    else if (is("quit", 0))
        CloseWindow();
    else
        throw std::invalid_argument(
            "The commands are: nodes, click PATH [N], type PATH TEXT [N], wait MS, shot FILE, quit");
    // A wait has just set its end, and Step answers for it later.
    if (!waitEnd)
        Answer();
}

}
