#pragma once

#include <filesystem>
#include <string>

/// The operator's values for the settings of `Config`.
namespace Vantrel::Settings
{

/// Applies a settings file: one JSON object whose keys are the settings' names. Throws an error, meant for whoever
/// wrote the file, that names it and the key at fault.
void Load(const std::filesystem::path& file);

/// A broker's base address as `Config` holds it. Throws unless `address` is an HTTP one.
std::string ParseBrokerAddress(std::string address);

}
