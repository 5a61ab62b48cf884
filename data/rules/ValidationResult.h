#pragma once

#include <string>

namespace Vantrel::Data
{

/// A rule's answer. An allowed action has no message; a refused one has the text to show.
struct ValidationResult
{
    bool IsValidated = false;
    std::string Message;
};

}
