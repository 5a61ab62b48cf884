#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace Vantrel::Engine
{

/// Owns a file descriptor. A call that fails throws an error with the file's name and the system's reason.
class Descriptor
{
public:
    /// Takes the result of the call that opened `name`.
    Descriptor(int descriptor, std::string name);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Get() const { return descriptor; }

    /// The whole of a regular file.
    std::string ReadAll() const;
    void WriteAll(std::string_view bytes) const;

    /// Throws unless `result`, that of a system call on the file, is a success.
    void Check(long result, std::source_location place = std::source_location::current()) const;

private:
    int descriptor;
    std::string name;
};

}
