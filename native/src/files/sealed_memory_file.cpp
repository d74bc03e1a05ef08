#include "files/sealed_memory_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <span>
#include <utility>

namespace quor {

namespace {

constexpr int fixed = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;

std::string failed(const char* step) {
    return std::string(step) + ": " + printer::describe_errno(errno);
}

}  // namespace

std::expected<printer::UniqueFd, std::string> sealed_memory_file(std::string_view bytes) {
    printer::UniqueFd fd(memfd_create("quor-batch", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!fd) return std::unexpected(failed("memfd_create"));
    // Written, not mapped: a writable mapping would keep the write seal off,
    // and the kernel's copy fills the file's pages without a fault each.
    // A memory file takes every byte at once (it never waits, so the stall bound is never reached).
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (auto written = printer::write_all(fd.get(), data, std::chrono::seconds(1), printer::FdKind::Other);
        !written)
        return std::unexpected("write: " + written.error());
    if (fcntl(fd.get(), F_ADD_SEALS, fixed | F_SEAL_SEAL) != 0)
        return std::unexpected(failed("seal"));
    return fd;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        if (data_) munmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (data_) munmap(data_, size_);
}

std::expected<MappedFile, std::string> map_sealed_file(int fd, std::uint64_t length) {
    int seals = fcntl(fd, F_GET_SEALS);
    if (seals < 0) return std::unexpected(failed("not a sealed file"));
    if ((seals & fixed) != fixed) return std::unexpected(std::string("the file is not sealed"));
    struct stat status {};
    if (fstat(fd, &status) != 0) return std::unexpected(failed("fstat"));
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) != length)
        return std::unexpected("the file holds " + std::to_string(status.st_size) + " bytes, not " +
                               std::to_string(length));
    if (length == 0) return MappedFile();
    // Mapped in one go: every page is read once, front to back, right after.
    void* data = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (data == MAP_FAILED) return std::unexpected(failed("mmap"));
    return MappedFile(data, length);
}

}  // namespace quor
