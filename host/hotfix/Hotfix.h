#pragma once

#include <memory>
#include <string>

namespace Vantrel::Game
{

/// A new object of the client logic's type of that full name; null while no client logic is loaded.
template <typename HostType>
std::shared_ptr<HostType> CreateInstace(const std::string&)
{
    return nullptr;
}

}
