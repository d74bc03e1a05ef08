#pragma once
// Key-value store files (such as "settings.json") in the application's data
// directory. The page opens them with automatic saving off: what it sets is
// seen at once by native readers and reaches the disk on an explicit save and
// on exit. Files are written atomically with mode 0600 because they hold
// login tokens.

#include <nlohmann/json.hpp>

#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quor {

class Store {
public:
    // Reads the file when it exists; an unreadable or malformed file starts empty.
    explicit Store(std::filesystem::path file);

    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    bool has(const std::string& key) const;
    bool remove(const std::string& key);
    std::vector<std::string> keys() const;
    nlohmann::json entries() const;  // [[key, value], ...]
    void clear();

    std::expected<void, std::string> save() const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    // Saves run on the bridge's workers and may overlap: one at a time, each
    // taking its snapshot once the one before is on disk, so the file ends
    // with the latest state (a sign-out's save must not be overwritten by an
    // older snapshot that still held the token).
    mutable std::mutex save_mutex_;
    nlohmann::json data_ = nlohmann::json::object();
};

class StoreRegistry {
public:
    explicit StoreRegistry(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

    // Opens (or returns the already open) store named by a page path such as
    // "settings.json". Only plain relative names inside the data directory.
    std::expected<std::shared_ptr<Store>, std::string> load(const std::string& name);
    // Registers an existing file under a name, as if the page had opened it.
    std::shared_ptr<Store> adopt(const std::string& name, std::filesystem::path file);
    // An already open store; native readers never open one themselves.
    std::shared_ptr<Store> find(const std::string& name) const;
    // Writes every open store; reports the first failure.
    std::expected<void, std::string> save_all() const;

    const std::filesystem::path& data_dir() const { return data_dir_; }

private:
    std::filesystem::path data_dir_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Store>> stores_;
};

// $XDG_DATA_HOME (or ~/.local/share) followed by the application identifier.
std::filesystem::path default_data_dir();

}  // namespace quor
