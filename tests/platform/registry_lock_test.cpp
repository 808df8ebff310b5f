// The store's lock where its calls fail or its file is taken away: lock calls
// that fail, whatever their error and wherever they come, never let a writer
// in while another holds the lock, nor let it go on unlocked where they keep
// failing; those that fail for a while, or only on the queue, cost it no more
// than its turn; and a writer whose lock file was removed or replaced
// meanwhile puts nothing in place.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LockCallFaults.h"
#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/StoreWriters.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"

LockCallFaults& lockCallFaults() {
    static LockCallFaults faults;
    return faults;
}

namespace {

// Whether `fd` is open on the store's lock file, as it stands in its folder.
bool onTheLockFile(int fd) {
    char link[4096];
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(path.c_str(), link, sizeof link);
    const std::string_view target(link, length > 0 ? static_cast<std::size_t>(length) : 0);
    return target.size() > 5 && target.substr(target.size() - 5) == "/lock";
}

using Fcntl = int (*)(int, int, ...);

// fcntl as LockCallFaults says, the C library's `real` where it says nothing.
int faultedFcntl(Fcntl real, int fd, int command, void* argument) {
    LockCallFaults& faults = lockCallFaults();
    const bool onALock = command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK;
    if (!faults.armed || !onALock || !onTheLockFile(fd)) return real(fd, command, argument);
    if (faults.atFirstLockCall) {
        // Once, and disarmed while it runs, so that its own calls neither count nor fail.
        const std::function<void()> run = std::move(faults.atFirstLockCall);
        faults.atFirstLockCall = nullptr;
        faults.armed = false;
        run();
        faults.armed = true;
    }
    const auto* range = static_cast<const struct flock*>(argument);
    const bool counted = (faults.command == 0 || faults.command == command) &&
                         (faults.rangeAt == -1 || faults.rangeAt == range->l_start);
    const int call = counted ? ++faults.calls : 0;
    const bool positioned = faults.failAt > 0 && call >= faults.failAt && call - faults.failAt < faults.failFor;
    if (positioned || faults.refuseLocks) {
        ++faults.failed;
        errno = faults.error;
        return -1;
    }
    if (command == F_OFD_GETLK && faults.fakeTurn >= 0) {
        auto* asked = static_cast<struct flock*>(argument);
        const off_t held = 16 + static_cast<off_t>(faults.fakeTurn++);
        const bool inside = held >= asked->l_start && (asked->l_len == 0 || held < asked->l_start + asked->l_len);
        asked->l_type = inside ? F_WRLCK : F_UNLCK;
        asked->l_start = held;
        asked->l_len = 1;
        return 0;
    }
    return real(fd, command, argument);
}

template <typename Offset>
ssize_t faultedPread(ssize_t (*real)(int, void*, size_t, Offset), int fd, void* buffer, size_t count, Offset offset) {
    LockCallFaults& faults = lockCallFaults();
    if (!faults.armed || count != sizeof(uint64_t) || !onTheLockFile(fd)) return real(fd, buffer, count, offset);
    if (faults.failReadsAt == offset) {
        ++faults.failed;
        errno = EIO;
        return -1;
    }
    if (faults.fakeHands && offset == 0) {
        const uint64_t hands = static_cast<uint64_t>(++faults.handsRead);
        std::memcpy(buffer, &hands, sizeof hands);
        return sizeof hands;
    }
    return real(fd, buffer, count, offset);
}

}  // namespace

// The program's own fcntl and pread, in both their names, stand before the
// C library's, so every such call of the store, linked into this program,
// comes here first.
extern "C" int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* const argument = va_arg(arguments, void*);  // an int or a pointer, read as the C library reads it
    va_end(arguments);
    static const auto real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl"));
    return faultedFcntl(real, fd, command, argument);
}

extern "C" int fcntl64(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* const argument = va_arg(arguments, void*);
    va_end(arguments);
    static const auto real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl64"));
    return faultedFcntl(real, fd, command, argument);
}

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    static const auto real = reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(dlsym(RTLD_NEXT, "pread"));
    return faultedPread(real, fd, buffer, count, offset);
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t count, off64_t offset) {
    static const auto real = reinterpret_cast<ssize_t (*)(int, void*, size_t, off64_t)>(dlsym(RTLD_NEXT, "pread64"));
    return faultedPread(real, fd, buffer, count, offset);
}

namespace {

namespace fs = std::filesystem;

// Key K with value V "old", in the store of the test.
void makeKeyK() {
    HKEY root = nullptr;
    HKEY key = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    ASSERT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "old"), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    RegCloseKey(root);
}

// One call that sets V of K to "new", with a wait of `waitMs`, as it went.
struct Tried {
    LONG result = ERROR_SUCCESS;
    bool gotIn = false;  // it came to put the value in place
    int calls = 0;       // lock calls on the lock file
    int failed = 0;      // of those, made to fail
    int handsRead = 0;   // where faked
    std::string failures;
};

// That call, with fcntl faults armed as `arm` sets them.
Tried setV(int32_t waitMs, const std::function<void(LockCallFaults&)>& arm) {
    Tried tried;
    HKEY root = nullptr;
    HKEY key = nullptr;
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key), ERROR_SUCCESS);
    platform::registrySetLockWait(waitMs);
    platform::registryPauseNext("RegSetValueExA", [&] { tried.gotIn = true; });
    LockCallFaults& faults = lockCallFaults();
    faults.clear();
    arm(faults);
    faults.armed = true;
    tried.failures = reportedFailures([&] { tried.result = setString(key, "V", "new"); });
    faults.armed = false;
    tried.calls = faults.calls;
    tried.failed = faults.failed;
    tried.handsRead = faults.handsRead;
    faults.clear();
    platform::registryClearFaults();
    RegCloseKey(key);
    RegCloseKey(root);
    return tried;
}

std::string failureOnV(const TempRegistry& store, const std::string& why, LONG code) {
    return "RegSetValueExA on HKEY_LOCAL_MACHINE\\K value \"V\": " + (store.root() / "lock").string() + ": " + why +
           " (error " + std::to_string(code) + ")\n";
}

// Another holds the store's lock, through a descriptor of its own; one lock
// call that the writer makes fails, each call in turn, with each error the
// kernel names, and, with a few of those errors, two to six calls in a row
// do, or every call from there on. However they fail, the writer never gets
// in beside the holder: it fails, V keeps its value, and nothing is left
// aside. Where the lock file is new (its first holder, who has not counted
// its hand yet), where it is not, and where a turn before the writer's or
// the next number is held as well.
TEST(RegistryLock, LockCallsThatFailNeverLetAWriterInBesideTheHolder) {
    struct Case {
        const char* name;
        std::function<std::vector<int>(const fs::path& store)> hold;  // descriptors closed afterwards
    };
    const Case cases[] = {
        {"the lock held", [](const fs::path& s) { return std::vector<int>{holdLock(s)}; }},
        {"the lock held on a new lock file",
         [](const fs::path& s) {
             fs::remove(s / "lock");
             return std::vector<int>{holdLock(s)};
         }},
        {"the lock and a turn before the writer's held",
         [](const fs::path& s) { return std::vector<int>{holdTurns(s, 1), holdLock(s)}; }},
        {"the lock and the next number held on a new lock file",
         [](const fs::path& s) {
             fs::remove(s / "lock");
             return std::vector<int>{holdRange(s, kNextAt, 8), holdLock(s)};
         }},
    };
    constexpr int kLastErrno = 133;  // EHWPOISON, the highest Linux names
    std::vector<std::pair<int, int>> failures;  // the error, and how many calls in a row
    for (int error = 1; error <= kLastErrno; ++error) failures.emplace_back(error, 1);
    constexpr int kEveryCallOn = 1 << 30;
    for (const int error : {ENOLCK, EINVAL, EOPNOTSUPP, EIO, EDEADLK}) {
        for (const int inARow : {2, 3, 4, 5, 6, kEveryCallOn}) failures.emplace_back(error, inARow);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        const std::vector<int> held = c.hold(store.root());
        const Tried clean = setV(1, [](LockCallFaults&) {});
        ASSERT_EQ(clean.failures, failureOnV(store, kLockedByAnother, ERROR_WRITE_FAULT));
        // Each call up to the writer's first wait, and those after it that
        // its wait leaves time for (fewer or more on a busy machine).
        constexpr int kBeforeItsWait = 6;
        ASSERT_GE(clean.calls, kBeforeItsWait);
        int positions = 0;
        for (const auto& [error, inARow] : failures) {
            for (int at = 1; at <= std::max(clean.calls, kBeforeItsWait) + 4; ++at) {
                const Tried tried = setV(1, [&, error = error, inARow = inARow](LockCallFaults& faults) {
                    faults.failAt = at;
                    faults.failFor = inARow;
                    faults.error = error;
                });
                if (tried.failed == 0) continue;  // it made fewer calls this time
                positions = std::max(positions, at);
                SCOPED_TRACE((inARow == kEveryCallOn ? std::string("every lock call") : std::to_string(inARow) + " lock calls") +
                             " from call " + std::to_string(at) + " failing with " + std::strerror(error));
                EXPECT_FALSE(tried.gotIn);
                EXPECT_NE(tried.result, ERROR_SUCCESS);
                if (tried.gotIn || tried.result == ERROR_SUCCESS) break;
            }
        }
        EXPECT_GE(positions, kBeforeItsWait) << "the calls a writer makes before its wait were not all made to fail";
        for (const int fd : held) close(fd);
        EXPECT_EQ(textOf("K", "V"), "old");
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
}

// Every lock call on the lock file fails alike, as on a file system without
// record locks: the writer never goes on unlocked, on a new lock file (no
// writer ever had the lock on it) as on one used before, also where the count
// of hands cannot be read. It fails after its wait, naming the lock file and
// the error, and, where the error is one a file system without record locks
// gives, what to do. V keeps its value, and nothing is left aside.
TEST(RegistryLock, AWriterWhoseLockCallsAllFailFailsNamingTheCause) {
    struct Case {
        int error;
        bool newLockFile;
        bool handsUnreadable;
    };
    const Case cases[] = {
        {ENOLCK, true, false},     {ENOLCK, false, false}, {EINVAL, true, false}, {EINVAL, false, false},
        {EOPNOTSUPP, true, false}, {ENOSYS, false, false}, {ENOLCK, false, true}, {EIO, true, false},
        {EIO, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(std::strerror(c.error)) + (c.newLockFile ? ", a new lock file" : ", a used one") +
                     (c.handsUnreadable ? ", its count of hands unreadable" : ""));
        const TempRegistry store;
        makeKeyK();
        if (c.newLockFile) fs::remove(store.root() / "lock");
        const Tried tried = setV(200, [&](LockCallFaults& faults) {
            faults.refuseLocks = true;
            faults.error = c.error;
            if (c.handsUnreadable) faults.failReadsAt = kHandsAt;
        });
        EXPECT_GT(tried.failed, 0);
        EXPECT_FALSE(tried.gotIn);
        const std::string why = std::strerror(c.error) + std::string(c.error == EIO ? "" : kKeepItLocal);
        EXPECT_EQ(tried.failures, failureOnV(store, why, ERROR_WRITE_FAULT));
        EXPECT_EQ(textOf("K", "V"), "old");
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
    // Failing from a later call on (the turn, the next number let go, the look
    // at the turns, the lock), or only where they look at the turns, they are
    // named alike.
    constexpr int kOnlyTheLooks = 0;
    for (const int error : {ENOLCK, EIO}) {
        for (const int from : {2, 3, 4, 5, kOnlyTheLooks}) {
            SCOPED_TRACE(std::string(std::strerror(error)) + (from == kOnlyTheLooks ? " on every look at the turns"
                                                                                  : " from lock call " +
                                                                                        std::to_string(from) + " on"));
            const TempRegistry store;
            makeKeyK();
            const Tried tried = setV(20, [&](LockCallFaults& faults) {
                faults.failAt = from == kOnlyTheLooks ? 1 : from;
                faults.failFor = 1 << 30;
                faults.error = error;
                if (from == kOnlyTheLooks) {
                    faults.command = F_OFD_GETLK;
                    faults.rangeAt = kFirstTurnAt;
                }
            });
            EXPECT_GT(tried.failed, 0);
            const std::string why = std::strerror(error) + std::string(error == EIO ? "" : kKeepItLocal);
            EXPECT_EQ(tried.failures, failureOnV(store, why, ERROR_WRITE_FAULT));
            EXPECT_EQ(textOf("K", "V"), "old");
        }
    }
}

// Nobody else holds anything. One to three lock calls of the writer fail in
// a row, at each place, with errors a file system without record locks
// gives and with others: each is tried again, and the writer sets the
// value. Lock calls that keep failing on the next number alone, or on the
// writer's turn alone, cost it its turn only: it goes on for the lock, which
// is free, and sets the value.
TEST(RegistryLock, LockCallsThatFailForAWhileOrOnTheQueueCostAWriterNoMoreThanItsTurn) {
    const TempRegistry store;
    makeKeyK();
    // A call tried again succeeds in moments; a minute leaves room for a busy machine.
    constexpr int32_t kTriedAgainWithin = 60000;
    const Tried clean = setV(kTriedAgainWithin, [](LockCallFaults&) {});
    ASSERT_EQ(clean.result, ERROR_SUCCESS) << clean.failures;
    for (const int error : {ENOLCK, EINVAL, EOPNOTSUPP, ENOSYS, EIO, EDEADLK}) {
        for (int inARow = 1; inARow <= 3; ++inARow) {
            for (int at = 1; at <= clean.calls; ++at) {
                SCOPED_TRACE(std::to_string(inARow) + " lock calls from call " + std::to_string(at) + " failing with " +
                             std::strerror(error));
                const Tried tried = setV(kTriedAgainWithin, [&](LockCallFaults& faults) {
                    faults.failAt = at;
                    faults.failFor = inARow;
                    faults.error = error;
                });
                EXPECT_GT(tried.failed, 0);
                ASSERT_EQ(tried.result, ERROR_SUCCESS) << tried.failures;  // one wait run out is enough to tell
                EXPECT_TRUE(tried.gotIn);
            }
        }
    }
    constexpr uint64_t kNumber = 5;  // the writer's, written as the next number
    const std::pair<const char*, off_t> queue[] = {{"the next number", kNextAt},
                                                   {"the writer's turn", kFirstTurnAt + static_cast<off_t>(kNumber)}};
    for (const auto& [name, at] : queue) {
        for (const int error : {ENOLCK, EIO}) {
            SCOPED_TRACE(std::string("every lock call on ") + name + " failing with " + std::strerror(error));
            const TempRegistry fresh;
            makeKeyK();
            writeCount(fresh.root(), kNextAt, kNumber);
            const Tried tried = setV(200, [&, at = at](LockCallFaults& faults) {
                faults.rangeAt = at;
                faults.failAt = 1;
                faults.failFor = 1 << 30;
                faults.error = error;
            });
            EXPECT_GT(tried.failed, 0);
            EXPECT_EQ(tried.result, ERROR_SUCCESS) << tried.failures;
            EXPECT_EQ(textOf("K", "V"), "new");
        }
    }
}

// A store made by a writer whose lock calls all fail holds its folder and its
// lock file, and nothing else: no root's folder, no folder aside.
TEST(RegistryLock, AWriterWhoseLockCallsAllFailMakesNothingButTheLockFile) {
    const TempRegistry store;
    HKEY root = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    platform::registrySetLockWait(1);
    LockCallFaults& faults = lockCallFaults();
    faults.clear();
    faults.refuseLocks = true;
    faults.error = ENOLCK;
    faults.armed = true;
    HKEY key = nullptr;
    const LONG result = createKey(root, "K", &key);
    faults.clear();
    RegCloseKey(root);
    EXPECT_EQ(result, ERROR_WRITE_FAULT);
    EXPECT_EQ(store.everything(), (std::vector<fs::path>{store.root(), store.root() / "lock"}));
}

// A next number that cannot be read gives the writer no number: it writes
// none back, so that the writers after it take theirs above those waiting,
// as if it had never come.
TEST(RegistryLock, ANextNumberThatCannotBeReadIsNoNumber) {
    const TempRegistry store;
    makeKeyK();
    const int held = holdLock(store.root());
    writeCount(store.root(), kNextAt, 5);
    const Tried tried = setV(1, [](LockCallFaults& faults) { faults.failReadsAt = kNextAt; });
    close(held);
    EXPECT_GT(tried.failed, 0);
    EXPECT_EQ(tried.failures, failureOnV(store, kLockedByAnother, ERROR_WRITE_FAULT));
    EXPECT_EQ(readCount(store.root(), kNextAt), 5u);
}

// A writer with a wait of 1 ms beside a queue that moves for ever, both
// faked: the lock changes hands at each look at its count, and the lowest
// turn before the writer's rises at each look at the turns. Its wait is
// renewed 1,024 times, and no more: it fails after 1,025 waits, having read
// the count of hands at the start and at the end of each. A look that fails
// renews nothing: where every look at the turns fails, it fails after one
// wait, naming the error. Where only the look that begins the wait fails, the
// next one stands for it: the queue moving, the wait is renewed as before;
// standing still, it is not.
TEST(RegistryLock, AWaitIsRenewedAtMost1024TimesAndNeverOnAFailedLook) {
    struct Case {
        const char* name;
        bool held;  // a turn before the writer's, and the lock
        std::function<void(LockCallFaults&)> arm;
        int handsRead;
        int fired;  // the calls made to fail, where it is told (not -1)
        const char* why;
        LONG code;
    };
    const auto failingLooks = [](int from, int count) {
        return [=](LockCallFaults& faults) {
            faults.command = F_OFD_GETLK;
            faults.failAt = from;
            faults.failFor = count;
            faults.error = EIO;
        };
    };
    // The writer's looks at the turns: the first asks whether any is held
    // before its own, the second begins its wait with the lowest held.
    const Case cases[] = {
        {"the turns before it leaving for ever", false, [](LockCallFaults& faults) { faults.fakeTurn = 1; }, 1 + 1025,
         0, kHeldUpByATurn, ERROR_WRITE_FAULT},
        {"the turns before it leaving for ever, the first look at the lowest failing", false,
         [&](LockCallFaults& faults) {
             failingLooks(2, 1)(faults);
             faults.fakeTurn = 1;
         },
         1 + 1025, 1, kHeldUpByATurn, ERROR_WRITE_FAULT},
        {"the next number held for 100 tries, then the turns before it leaving for ever: the cap holds for the call",
         false,
         [](LockCallFaults& faults) {
             faults.command = F_OFD_SETLK;
             faults.rangeAt = kNextAt;
             faults.failAt = 1;
             faults.failFor = 100;
             faults.error = EAGAIN;
             faults.fakeTurn = 1;
         },
         1 + 1025, 100, kHeldUpByATurn, ERROR_WRITE_FAULT},
        {"a turn before it held, the first look at the lowest failing", true, failingLooks(2, 1), 1 + 1, 1,
         kLockedByAnother, ERROR_WRITE_FAULT},
        {"every look at the turns failing", false, failingLooks(1, 1 << 30), 1 + 1, -1, std::strerror(EIO),
         ERROR_WRITE_FAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        std::vector<int> held;
        if (c.held) held = {holdTurns(store.root(), 1), holdLock(store.root())};
        writeCount(store.root(), kNextAt, uint64_t{1} << 40);  // numbers enough between for every renewal
        const std::optional<std::string> answer = answerInChild([&] {
            const Tried tried = setV(1, [&](LockCallFaults& faults) {
                faults.fakeHands = true;
                c.arm(faults);
            });
            const std::string fired = c.fired >= 0 ? std::to_string(tried.failed) + " fired\n" : "";
            return std::to_string(tried.handsRead) + "\n" + fired + tried.failures;
        }, kEventually);  // it ends in seconds
        for (const int fd : held) close(fd);
        ASSERT_TRUE(answer) << "the wait did not end";
        const std::string fired = c.fired >= 0 ? std::to_string(c.fired) + " fired\n" : "";
        EXPECT_EQ(*answer, std::to_string(c.handsRead) + "\n" + fired + failureOnV(store, c.why, c.code));
        EXPECT_EQ(textOf("K", "V"), "old");
    }
}

// The fault hooks touch only the lock calls and the 8-byte reads on the
// store's lock file: those on another file, and the other fcntl calls, go
// through while every lock call and read on the lock file fails, and only
// the lock call on the lock file counts. With a command or a range, only its
// calls count and fail; with no position, none fails.
TEST(RegistryLock, TheFaultHooksTouchOnlyTheLockFilesLockCallsAndReads) {
    const TempRegistry store;
    makeKeyK();
    const int lock = open((store.root() / "lock").c_str(), O_RDWR | O_CLOEXEC);
    const int other = open((store.outside() / "other").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_GE(other, 0);
    uint64_t count = 0;
    ASSERT_EQ(pwrite(other, &count, sizeof count, 0), static_cast<ssize_t>(sizeof count));
    struct flock onOther {};
    onOther.l_type = F_WRLCK;
    onOther.l_whence = SEEK_SET;
    onOther.l_len = 8;
    struct flock onLock = onOther;
    struct flock again = onOther;
    LockCallFaults& faults = lockCallFaults();
    faults.clear();
    faults.refuseLocks = true;
    faults.error = ENOLCK;
    faults.failReadsAt = 0;
    faults.armed = true;
    const int otherLocked = fcntl(other, F_OFD_SETLK, &onOther);
    const ssize_t otherRead = pread(other, &count, sizeof count, 0);
    const int flags = fcntl(lock, F_GETFD);
    const int lockLocked = fcntl(lock, F_OFD_SETLK, &onLock);
    const int lockError = errno;
    const ssize_t lockRead = pread(lock, &count, sizeof count, 0);
    const int counted = faults.calls;
    // With a command, and then a range, only those calls count and fail; with no position, none does.
    const auto armed = [&](int command, int64_t rangeAt, int failAt) {
        faults.clear();
        faults.command = command;
        faults.rangeAt = rangeAt;
        faults.failAt = failAt;
        faults.failFor = 1 << 30;
        faults.error = ENOLCK;
        faults.armed = true;
    };
    struct flock asked = onOther;
    armed(F_OFD_SETLK, -1, 1);
    const int otherCommand = fcntl(lock, F_OFD_GETLK, &asked);
    const int commandCounted = faults.calls;
    const int theCommand = fcntl(lock, F_OFD_SETLK, &again);
    struct flock atNext = onOther;
    atNext.l_start = 8;
    again = onOther;
    armed(0, 8, 1);
    const int otherRange = fcntl(lock, F_OFD_SETLK, &again);
    const int theRange = fcntl(lock, F_OFD_SETLK, &atNext);
    again = onOther;
    armed(F_OFD_SETLK, -1, 0);
    const int unpositioned = fcntl(lock, F_OFD_SETLK, &again);
    faults.clear();
    close(lock);
    close(other);
    EXPECT_EQ(otherLocked, 0);
    EXPECT_EQ(otherRead, static_cast<ssize_t>(sizeof count));
    EXPECT_GE(flags, 0);
    EXPECT_EQ(lockLocked, -1);
    EXPECT_EQ(lockError, ENOLCK);
    EXPECT_EQ(lockRead, -1);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(otherCommand, 0);
    EXPECT_EQ(commandCounted, 0);
    EXPECT_EQ(theCommand, -1);
    EXPECT_EQ(otherRange, 0);
    EXPECT_EQ(theRange, -1);
    EXPECT_EQ(unpositioned, 0);
}

// The helper the tests above run a writer with: an answer larger than a pipe
// holds comes whole, as the child is read while it runs.
TEST(RegistryLock, AnAnswerFromAChildLargerThanAPipeComesWhole) {
    const std::string large(1 << 20, 'x');
    EXPECT_EQ(answerInChild([&] { return large; }, kEventually), large);
}

// Removes the store's lock file, or puts another in its place, as one
// clearing "a stale lock" would.
using TakeAway = std::function<void(const fs::path& store)>;
const std::pair<const char*, TakeAway> kTakenAway[] = {
    {"removed", [](const fs::path& store) { fs::remove(store / "lock"); }},
    {"replaced",
     [](const fs::path& store) {
         std::ofstream(store / "lock.new").close();
         fs::rename(store / "lock.new", store / "lock");
     }},
};

// The lock file removed or replaced while a writer waits for its lock, the
// old file's lock held on past the writer's wait, alone or with a turn before
// the writer's: the writer's failure names the lock file taken away, not a
// lock held on a file that is gone.
TEST(RegistryLock, AWriterWhoseWaitRunsOutOnALockFileTakenAwayNamesIt) {
    for (const bool turnHeld : {false, true}) {
        for (const auto& [how, takeAway] : kTakenAway) {
            SCOPED_TRACE(std::string("the lock file ") + how + (turnHeld ? ", a turn before the writer's held" : ""));
            const TempRegistry store;
            makeKeyK();
            std::vector<int> held;
            if (turnHeld) held.push_back(holdTurns(store.root(), 1));
            held.push_back(holdLock(store.root()));
            const Tried tried = setV(200, [&, takeAway = takeAway](LockCallFaults& faults) {
                faults.atFirstLockCall = [&] { takeAway(store.root()); };
            });
            for (const int fd : held) close(fd);
            EXPECT_EQ(tried.result, ERROR_CANTWRITE);
            EXPECT_EQ(tried.failures, failureOnV(store, "the lock file was removed or replaced meanwhile", ERROR_CANTWRITE));
            EXPECT_EQ(textOf("K", "V"), "old");
        }
    }
    // The store's folder removed with it: that is what the failure names.
    const TempRegistry store;
    makeKeyK();
    const int held = holdLock(store.root());
    const Tried tried = setV(200, [&](LockCallFaults& faults) {
        faults.atFirstLockCall = [&] { fs::remove_all(store.root()); };
    });
    close(held);
    EXPECT_EQ(tried.result, ERROR_CANTWRITE);
    EXPECT_EQ(tried.failures, "RegSetValueExA on HKEY_LOCAL_MACHINE\\K value \"V\": " + store.root().string() +
                                  ": the store's folder was removed meanwhile (error 1013)\n");
}

// The lock file removed or replaced while a writer holds its lock, right
// before the writer puts its work in place: another writer may hold the
// store's lock on the file now there, so the writer puts nothing in place,
// fails naming the lock file, and leaves nothing aside. For a value, a key
// made, and a key deleted.
TEST(RegistryLock, AWriterWhoseLockFileWasTakenAwayPutsNothingInPlace) {
    struct Case {
        const char* pause;
        std::function<LONG(HKEY root)> call;
        const char* function;
        const char* subject;
    };
    const Case cases[] = {
        {"RegSetValueExA",
         [](HKEY root) {
             HKEY key = nullptr;
             EXPECT_EQ(RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key), ERROR_SUCCESS);
             const LONG result = setString(key, "V", "new");
             RegCloseKey(key);
             return result;
         },
         "RegSetValueExA", "K value \"V\""},
        {"RegCloseKey",
         [](HKEY root) {
             HKEY key = nullptr;
             EXPECT_EQ(createKey(root, "K\\New", &key), ERROR_SUCCESS);
             return RegCloseKey(key);
         },
         "RegCloseKey", "K\\New"},
        {"RegDeleteKeyA", [](HKEY root) { return RegDeleteKeyA(root, "K\\Sub"); }, "RegDeleteKeyA", "K\\Sub"},
    };
    for (const Case& c : cases) {
        for (const auto& [how, takeAway] : kTakenAway) {
            SCOPED_TRACE(std::string(c.function) + ", the lock file " + how);
            const TempRegistry store;
            makeKeyK();
            HKEY root = nullptr;
            HKEY sub = nullptr;
            ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
            ASSERT_EQ(createKey(root, "K\\Sub", &sub), ERROR_SUCCESS);
            ASSERT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
            platform::registryPauseNext(c.pause, [&, takeAway = takeAway] { takeAway(store.root()); });
            LONG result = ERROR_SUCCESS;
            const std::string failures = reportedFailures([&] { result = c.call(root); });
            RegCloseKey(root);
            EXPECT_EQ(result, ERROR_CANTWRITE);
            EXPECT_EQ(failures, std::string(c.function) + " on HKEY_LOCAL_MACHINE\\" + c.subject + ": " +
                                    (store.root() / "lock").string() +
                                    ": the lock file was removed or replaced meanwhile (error 1013)\n");
            EXPECT_EQ(textOf("K", "V"), "old");
            EXPECT_EQ(subkeysOf("K"), std::vector<std::string>{"Sub"});
            EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
        }
    }
}

// The lock file removed or replaced while a writer waits for its lock, and
// the new one held by the next writer, as it makes it: when the old one is
// let go, the writer holds the lock of a file that is no longer the store's,
// beside the one who holds the store's; it fails, naming the lock file,
// writes nothing, and leaves what an interrupted writer left aside for a
// writer that holds the store's lock to remove.
TEST(RegistryLock, AWriterWaitingOnALockFileTakenAwayFails) {
    struct Call {
        const char* function;
        const char* subject;
        std::function<LONG(HKEY root)> call;
    };
    const Call calls[] = {
        {"RegSetValueExA", "K value \"V\"",
         [](HKEY root) {
             HKEY key = nullptr;
             const LONG opened = RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key);
             return opened != ERROR_SUCCESS ? opened : setString(key, "V", "new");
         }},
        {"RegCreateKeyExA", "K\\New",
         [](HKEY root) {
             HKEY key = nullptr;
             return createKey(root, "K\\New", &key);
         }},
    };
    for (const Call& c : calls) {
        for (const auto& [how, takeAway] : kTakenAway) {
            SCOPED_TRACE(std::string(c.function) + ", the lock file " + how);
            const TempRegistry store;
            makeKeyK();
            const std::string leftover = (store.root() / "aside" /
                                          ("tmp." + std::to_string(geteuid()) + "." + std::to_string(deadProcess()) + ".1"))
                                             .string();
            std::ofstream(leftover).close();
            const std::string expected = std::string(c.function) + " on HKEY_LOCAL_MACHINE\\" + c.subject + ": " +
                                         (store.root() / "lock").string() +
                                         ": the lock file was removed or replaced meanwhile (error 1013)\n";
            const int old = holdLock(store.root());
            const pid_t writer = startChild([&] {
                HKEY root = nullptr;
                LONG result = ERROR_SUCCESS;
                const std::string failures = reportedFailures([&] {
                    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) == ERROR_SUCCESS) result = c.call(root);
                });
                return result == ERROR_CANTWRITE && failures == expected;
            }, old);
            ASSERT_GT(writer, 0);
            EXPECT_TRUE(comesToWaitForLock(writer, store.root() / "lock"));
            takeAway(store.root());
            const int now = holdLock(store.root());
            close(old);
            EXPECT_EQ(endsWithin(writer, kEventually), 0);
            close(now);
            EXPECT_EQ(textOf("K", "V"), "old");
            EXPECT_EQ(subkeysOf("K"), std::vector<std::string>{});
            EXPECT_EQ(store.temporaries(), std::vector<std::string>{leftover});
        }
    }
}

}  // namespace
