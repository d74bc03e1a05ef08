/*
 * Writes a temporary settings file, runs a command against it and reads back its envelope.
 */
#include "support/back_office_invoke.hpp"

#include <filesystem>
#include <fstream>

namespace quor::test {

SettingsFile::SettingsFile(const nlohmann::json& content)
    : dir_(make_temp_dir()), path_(dir_ + "/settings.json") {
    std::ofstream(path_) << content.dump();
}

SettingsFile::~SettingsFile() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

InvokeResult invoke_direct(const std::string& command, const nlohmann::json& args,
                           const SettingsFile* store) {
    std::vector<std::string> options;
    if (store) options = {"--store", store->path()};
    return run_invoke(command, args.dump(), options, {{"NO_PROXY", "*"}, {"no_proxy", "*"}});
}

nlohmann::json envelope_of(const InvokeResult& result) {
    // Output that is not JSON comes back as a JSON string, so a failed comparison shows it.
    auto parsed = nlohmann::json::parse(result.last_line(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(result.last_line()) : parsed;
}

}  // namespace quor::test
