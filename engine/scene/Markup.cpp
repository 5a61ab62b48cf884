/*
 * Converts label text in one pass from front to back. Each step takes a colour tag, an end tag or
 * a single character off the head and appends its styled form. What does not match a tag exactly
 * is escaped character by character, so it shows as typed.
 */
#include "engine/scene/Markup.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::Engine
{

namespace
{

constexpr std::string_view ColorStart = "<color=#";
constexpr std::string_view ColorEnd = "</color>";
constexpr std::size_t ColorDigits = 6;

/// The digits of the colour tag at the head of `text`; empty when there is no such tag.
std::string_view ColorAt(std::string_view text)
{
    // The start tag has 8 characters and the digits 6, so the ">" must stand at index 14.
    const std::size_t close = ColorStart.size() + ColorDigits;
    if (!text.starts_with(ColorStart) || text.size() <= close || text[close] != '>')
        return {};
    const std::string_view digits = text.substr(ColorStart.size(), ColorDigits);
    return std::ranges::all_of(digits, [](unsigned char digit) { return std::isxdigit(digit); }) ? digits : "";
}

void AppendEscaped(std::string& styled, char character)
{
    switch (character)
    {
    case '<':
        styled += "&lt;";
        break;
    case '>':
        styled += "&gt;";
        break;
    case '&':
        styled += "&amp;";
        break;
    case '\n':
        styled += "<br>";
        break;
    case '\r':
        break;
    // An escaped ">" ends in ";", so a final ">" here is a real tag's. Two blanks after "a" become
    // " &nbsp;".
    case ' ':
        // Styled text swallows a blank that follows a blank or a tag, or that starts the text.
        styled += styled.empty() || styled.ends_with(' ') || styled.ends_with('>') ? "&nbsp;" : " ";
        break;
    default:
        styled += character;
    }
}

}

std::string ToStyledText(std::string_view text)
{
    // For a text of nothing but line breaks the search gives `npos`, and adding 1 wraps to 0,
    // which leaves it empty.
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    std::string styled;
    int openColors = 0;
    while (!text.empty())
    {
        // An end tag counts only while a colour is open; a stray one is shown as text.
        if (const std::string_view digits = ColorAt(text); !digits.empty())
        {
            styled.append("<font color=\"#").append(digits).append("\">");
            ++openColors;
            text.remove_prefix(ColorStart.size() + ColorDigits + 1);
        }
        else if (openColors > 0 && text.starts_with(ColorEnd))
        {
            styled += "</font>";
            --openColors;
            text.remove_prefix(ColorEnd.size());
        }
        else
        {
            AppendEscaped(styled, text.front());
            text.remove_prefix(1);
        }
    }
    return styled;
}

}
