/*
 * Keeps one process-wide set of paths under a lock, plus a flag that remove_all raises for good.
 * Once it is up, track deletes a file instead of recording it and rename_over refuses.
 */
#include "files/temporary_files.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>

namespace quor::temporary_files {

namespace {

struct Registry {
    std::mutex lock;
    std::set<std::string> paths;
    bool ending = false;
};

Registry& registry() {
    static auto* instance = new Registry;  // outlives every thread that may still use it
    return *instance;
}

}  // namespace

void track(const std::string& path) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    if (r.ending) {
        ::unlink(path.c_str());
        return;
    }
    r.paths.insert(path);
}

void untrack(const std::string& path) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    r.paths.erase(path);
}

bool rename_over(const std::string& path, const std::string& target) {
    auto& r = registry();
    // Held across the rename as well, so remove_all runs wholly before it or wholly after, when
    // the path is already forgotten.
    std::lock_guard guard(r.lock);
    if (r.ending) {
        errno = ECANCELED;
        return false;
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) return false;
    r.paths.erase(path);
    return true;
}

void remove_all() {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    // Raised under the same lock as the sweep, so no path can slip in behind it.
    r.ending = true;
    for (const auto& path : r.paths) ::unlink(path.c_str());
    r.paths.clear();
}

}  // namespace quor::temporary_files
