/*
 * Makes a pair of signing keys, or signs a file with the secret one, depending on the subcommand.
 * The work is done in callbacks that CLI11 runs while it parses; errors from it leave Run as
 * exceptions and become a message and a failing exit code in main.
 */
#include "engine/files/Files.h"
#include "engine/security/Base64.h"
#include "engine/security/Signing.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace
{

using namespace Vantrel::Engine;

/// A key file holds one line of Base64.
std::string ReadKey(const Files::Path& path)
{
    return Base64::Decode(Files::Read(path));
}

void MakeKeys(const Files::Path& folder)
{
    // Replacing a key would orphan every installation that trusts it.
    if (Files::Exists(folder / "secret.key"))
        return;
    const Signing::KeyPair keys = Signing::MakeKeyPair();
    Files::Replace(folder / "public.key", Base64::Encode(keys.PublicKey) + '\n');
    // The secret key is written last and is the one tested above, so a run that broke off after
    // the public key is simply done again with a new pair.
    Files::Replace(folder / "secret.key", Base64::Encode(keys.SecretKey) + '\n');
}

void Sign(const Files::Path& keys, const Files::Path& input, const Files::Path& output)
{
    using std::filesystem::perms;
    // The output's file name, without its folder, goes into the signature, so a signed file that
    // is renamed no longer checks out.
    Files::Replace(output, Signing::Sign(output.filename().string(), Files::Read(input), ReadKey(keys / "secret.key")));
    // Adds read access for everybody else and leaves the other permissions as they are.
    permissions(output, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
}

int Run(int argc, char** argv)
{
    CLI::App app("Makes the signing keys and the signed files of the packaged folder.", "vantrel-pack");
    // Exactly one subcommand runs, so the two can share the variables above.
    app.require_subcommand(1);
    std::string keys;
    std::string input;
    std::string output;

    CLI::App* const makeKeys = app.add_subcommand("keys", "Make public.key and secret.key, unless they exist");
    makeKeys->add_option("folder", keys, "The key folder")->required();
    makeKeys->callback([&] { MakeKeys(keys); });

    CLI::App* const sign = app.add_subcommand("sign", "Sign a file");
    sign->add_option("--keys", keys, "The key folder")->required();
    sign->add_option("input", input, "The content")->required();
    sign->add_option("output", output, "The signed file, which is valid under this file name only")->required();
    sign->callback([&] { Sign(keys, input, output); });

    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

}

int main(int argc, char** argv)
try
{
    return Run(argc, argv);
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "vantrel-pack: %s\n", error.what());
    return EXIT_FAILURE;
}
