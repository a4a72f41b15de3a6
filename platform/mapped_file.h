#pragma once
// A regular file's bytes mapped read-only in place of a copy read into the heap.
// Reading a file copies every byte into pages the heap takes afresh; on a virtual
// machine each fresh page is dear, while the file's pages are already in the
// page cache and a mapping only points at them.
//
// A mapping follows the file: a change made in place by another program shows
// through it, and a page cut away by a truncation raises SIGBUS when read. Both
// are guarded: a read of a page cut away finds zeros from there on (the program
// goes on), and intact() tells whether the bytes are still those mapped, so that
// nothing read from a changed file is ever written out.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kx {

// Below this a file is read into the heap: its few pages cost less than a mapping.
constexpr size_t kMapFrom = size_t(64) << 10;

class MappedFile {
public:
    // The file open at fd mapped whole (fd stays owned by the caller), or null:
    // not a regular file, under minBytes, written within the last moments (a
    // change in the same tick of the file system's clock would not show in its
    // time), or no mapping to be had. A NUL follows the last byte, as in a
    // QByteArray.
    static std::shared_ptr<const MappedFile> map(int fd, size_t minBytes);
    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    const char *data() const { return base_; }
    size_t size() const { return size_; }
    // True while the bytes are those mapped: the file's size, time and inode are
    // as when it was mapped, and no read found a page cut away.
    bool intact() const;

    // Mappings alive at once that the guard covers; past them files are read.
    static constexpr int kMaxMapped = 16;

private:
    MappedFile() = default;
    char *base_ = nullptr;
    size_t size_ = 0, length_ = 0;
    int fd_ = -1; // the mapped inode's own, to ask its size and time later
    int slot_ = -1;
    int64_t mtimeNs_ = 0;
    uint64_t inode_ = 0, device_ = 0;
};

} // namespace kx
