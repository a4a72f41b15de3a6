#include "platform/mapped_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <mutex>

namespace kx {

namespace {

// The ranges the guard covers. Read by the signal handler: plain atomics only.
struct Slot {
    std::atomic<bool> used{false};
    std::atomic<uintptr_t> begin{0}, end{0};
    std::atomic<bool> cut{false};
};
Slot g_slots[MappedFile::kMaxMapped];
struct sigaction g_previous;
uintptr_t g_page = 4096; // set before the handler is installed

// A read of a page a truncation cut away: zeros are put in place of the rest of
// that mapping and the read goes on; the mapping is marked cut. Any other SIGBUS
// goes where it went before.
void onBusError(int signal, siginfo_t *info, void *context) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(info->si_addr);
    for (Slot &s : g_slots) {
        const uintptr_t begin = s.begin.load(std::memory_order_acquire), end = s.end.load(std::memory_order_acquire);
        if (begin && at >= begin && at < end) {
            const uintptr_t page = at & ~(g_page - 1);
            s.cut.store(true, std::memory_order_release);
            if (mmap(reinterpret_cast<void *>(page), end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1,
                     0) != MAP_FAILED)
                return;
            break;
        }
    }
    if ((g_previous.sa_flags & SA_SIGINFO) && g_previous.sa_sigaction) {
        g_previous.sa_sigaction(signal, info, context);
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
    } else {
        // The faulting read runs again and ends the program as it would have.
        ::signal(SIGBUS, SIG_DFL);
    }
}

bool installGuard() {
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        g_page = uintptr_t(sysconf(_SC_PAGESIZE));
        struct sigaction sa = {};
        sa.sa_sigaction = onBusError;
        sa.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&sa.sa_mask);
        installed = sigaction(SIGBUS, &sa, &g_previous) == 0;
    });
    return installed;
}

int claimSlot() {
    for (int i = 0; i < MappedFile::kMaxMapped; ++i) {
        bool expected = false;
        if (g_slots[i].used.compare_exchange_strong(expected, true)) {
            g_slots[i].cut.store(false);
            return i;
        }
    }
    return -1;
}

void releaseSlot(int i) {
    g_slots[i].begin.store(0, std::memory_order_release);
    g_slots[i].end.store(0, std::memory_order_release);
    g_slots[i].used.store(false, std::memory_order_release);
}

int64_t mtimeOf(const struct stat &st) { return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

} // namespace

std::shared_ptr<const MappedFile> MappedFile::map(int fd, size_t minBytes) {
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || size_t(st.st_size) < minBytes)
        return {};
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (mtimeOf(st) > int64_t(now.tv_sec) * 1000000000 + now.tv_nsec - 50'000'000)
        return {};
    if (!installGuard())
        return {};
    const int slot = claimSlot();
    if (slot < 0)
        return {};
    std::shared_ptr<MappedFile> m(new MappedFile);
    m->slot_ = slot;
    m->size_ = size_t(st.st_size);
    const size_t page = g_page;
    const size_t fileLength = (m->size_ + page - 1) / page * page;
    m->length_ = (m->size_ + 1 + page - 1) / page * page;
    // The file's last page ends in zeros; a file of whole pages gets one zero page after it.
    void *base = nullptr;
    if (m->length_ == fileLength) {
        base = mmap(nullptr, m->length_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    } else {
        base = mmap(nullptr, m->length_, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base != MAP_FAILED &&
            mmap(base, fileLength, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) == MAP_FAILED) {
            munmap(base, m->length_);
            base = MAP_FAILED;
        }
    }
    if (base == MAP_FAILED) {
        releaseSlot(slot);
        m->slot_ = -1;
        return {};
    }
    m->base_ = static_cast<char *>(base);
    m->fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    m->mtimeNs_ = mtimeOf(st);
    m->inode_ = st.st_ino;
    m->device_ = st.st_dev;
    g_slots[slot].end.store(reinterpret_cast<uintptr_t>(base) + m->length_, std::memory_order_release);
    g_slots[slot].begin.store(reinterpret_cast<uintptr_t>(base), std::memory_order_release);
    if (m->fd_ < 0)
        return {}; // without its own descriptor nothing could tell a change later
    return m;
}

MappedFile::~MappedFile() {
    if (slot_ >= 0)
        releaseSlot(slot_);
    if (base_)
        munmap(base_, length_);
    if (fd_ >= 0)
        ::close(fd_);
}

bool MappedFile::intact() const {
    if (g_slots[slot_].cut.load(std::memory_order_acquire))
        return false;
    struct stat st;
    return fstat(fd_, &st) == 0 && size_t(st.st_size) == size_ && mtimeOf(st) == mtimeNs_ && st.st_ino == inode_ &&
           st.st_dev == device_;
}

} // namespace kx
