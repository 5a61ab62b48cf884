#pragma once

#include <string>

namespace Vantrel::Testing
{

/// A label's text as the player reads it: without its colour tags.
inline std::string WithoutColors(std::string text)
{
    for (const std::string tag : {"<color=", "</color"})
        for (std::size_t start = text.find(tag); start != std::string::npos; start = text.find(tag, start))
            text.erase(start, text.find('>', start) - start + 1);
    return text;
}

}
