/*
 * Records grants in the scope and keeps the set of saved files, which the mutex guards.
 */
#include "plugins/file_grants.hpp"

namespace quor {

void FileGrants::saved(const std::filesystem::path& path) {
    chosen(path);
    // Stored in canonical form because was_saved compares canonical paths; if none can be found,
    // the grant stands but the file is not recorded as saved.
    auto target = canonical_target(path);
    if (!target) return;
    std::lock_guard lock(mutex_);
    saved_.insert(*target);
}

void FileGrants::chosen_for_saving(const std::filesystem::path& path) {
    scope_.allow_saving_to(path);
    saved(path);
}

bool FileGrants::was_saved(const std::filesystem::path& canonical_path) const {
    std::lock_guard lock(mutex_);
    return saved_.contains(canonical_path);
}

}  // namespace quor
