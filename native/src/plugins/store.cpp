/*
 * Keeps JSON key-value stores in memory and writes them to disk on request. A StoreRegistry maps
 * each name to one shared Store, so everyone who asks for a name sees the same state; changes
 * touch only memory until save or save_all runs. Each Store guards its data with one mutex and
 * puts its saves in order with a second.
 */
#include "plugins/store.hpp"
#include "app/json_parse.hpp"

#include "context/app_config.hpp"
#include "files/atomic_write.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quor {

namespace fs = std::filesystem;
using nlohmann::json;

Store::Store(fs::path file) : file_(std::move(file)) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An unreadable file (or one nested deeper than any settings) starts empty.
    auto parsed = parse_json(buffer.str());
    // The other methods rely on data_ being an object, so a file whose root is an array or a
    // number is dropped as well.
    if (parsed && parsed->is_object()) data_ = std::move(*parsed);
}

std::optional<json> Store::get(const std::string& key) const {
    // The value is copied while the lock is held, so a later set or clear does not change what the
    // caller got.
    std::lock_guard lock(mutex_);
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void Store::set(const std::string& key, json value) {
    std::lock_guard lock(mutex_);
    data_[key] = std::move(value);
}

bool Store::has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return data_.contains(key);
}

bool Store::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    return data_.erase(key) > 0;
}

std::vector<std::string> Store::keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [key, value] : data_.items()) out.push_back(key);
    return out;
}

json Store::entries() const {
    std::lock_guard lock(mutex_);
    json out = json::array();
    for (const auto& [key, value] : data_.items()) out.push_back(json::array({key, value}));
    return out;
}

void Store::clear() {
    std::lock_guard lock(mutex_);
    data_ = json::object();
}

// save_mutex_ is taken first and held to the end, while mutex_ covers only the snapshot. Readers
// and writers therefore do not wait for the disk; taking the two in the opposite order elsewhere
// could deadlock.
std::expected<void, std::string> Store::save() const {
    std::lock_guard saving(save_mutex_);
    std::string text;
    {
        std::lock_guard lock(mutex_);
        // With the replace handler, invalid UTF-8 in a value becomes U+FFFD; the default handler
        // would throw and nothing would be saved.
        text = data_.dump(2, ' ', false, json::error_handler_t::replace);
    }
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec)
        return std::unexpected("cannot create " + file_.parent_path().string() + ": " +
                               ec.message());
    return write_file_atomically(file_, text);
}

std::expected<std::shared_ptr<Store>, std::string> StoreRegistry::load(const std::string& name) {
    fs::path relative(name);
    // A NUL would end the name where the system reads it: "settings.json\0x" is settings.json.
    bool plain = !name.empty() && relative.is_relative() && name.find('\0') == std::string::npos;
    // Each path component is checked: "sub/settings.json" passes, "sub/../../x" does not.
    for (const auto& part : relative)
        if (part == ".." || part == ".") plain = false;
    if (!plain)
        return std::unexpected("store path must be a plain name inside the data directory: " +
                               name);
    std::lock_guard lock(mutex_);
    auto it = stores_.find(name);
    // The lock is held from this lookup until the new store is entered, so two loads of one name
    // at the same time cannot create two stores that overwrite each other's file.
    if (it != stores_.end()) return it->second;
    auto store = std::make_shared<Store>(data_dir_ / relative);
    stores_.emplace(name, store);
    return store;
}

std::shared_ptr<Store> StoreRegistry::adopt(const std::string& name, fs::path file) {
    std::lock_guard lock(mutex_);
    auto store = std::make_shared<Store>(std::move(file));
    stores_[name] = store;
    return store;
}

std::shared_ptr<Store> StoreRegistry::find(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = stores_.find(name);
    return it == stores_.end() ? nullptr : it->second;
}

std::expected<void, std::string> StoreRegistry::save_all() const {
    // The shared pointers are copied so that the registry is not locked during the disk writes and
    // each store stays alive until it is saved.
    std::vector<std::shared_ptr<Store>> open;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [name, store] : stores_) open.push_back(store);
    }
    std::expected<void, std::string> first_failure;
    for (const auto& store : open) {
        auto saved = store->save();
        // first_failure starts out as success, so this test holds only until the first error is
        // kept; the remaining stores are still saved.
        if (!saved && first_failure) first_failure = std::unexpected(saved.error());
    }
    return first_failure;
}

fs::path default_data_dir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // An unset, empty or relative XDG_DATA_HOME is passed over. With HOME=/home/a the base is then
    // /home/a/.local/share.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : "/tmp") / ".local" / "share";
    }
    return base / std::string(app_config::identifier);
}

}  // namespace quor
