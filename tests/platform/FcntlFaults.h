// fcntl made to fail on demand in the store's tests: this program defines
// fcntl itself (registry_lock_test.cpp), ahead of the C library's, so every
// fcntl call of the store, linked into it, can be made to fail.
#pragma once

#include <atomic>

// While armed: the call numbered `failAt` (counted from arming, among the
// calls of `command` alone where it is not 0) fails with `error`; with
// `refuseLocks`, every call on a record lock does, as on a file system
// without record locks.
struct FcntlFaults {
    std::atomic<bool> armed{false};
    std::atomic<int> command{0};
    std::atomic<int> calls{0};
    std::atomic<int> failAt{0};
    std::atomic<int> error{0};
    std::atomic<bool> refuseLocks{false};
    std::atomic<int> failed{0};
};

FcntlFaults& fcntlFaults();
