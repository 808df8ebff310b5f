// The store's lock calls made to fail or to answer otherwise in its tests:
// this program defines fcntl, fcntl64, pread and pread64 itself
// (registry_lock_test.cpp), ahead of the C library's, so that every such
// call of the store, linked into it, comes there first. Only calls on the
// store's lock file (a descriptor of a file named "lock" that is still
// there) are touched; the lock calls are F_OFD_SETLK, F_OFD_SETLKW and
// F_OFD_GETLK.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// What happens while `armed`:
// - the lock calls on the lock file are counted from arming (`calls`),
//   those of `command` alone where it is not 0, and those on the range that
//   starts at `rangeAt` alone where it is not -1; from the call numbered
//   `failAt` on (from 1; 0 is none), `failFor` of them fail with `error`;
// - with `refuseLocks`, every lock call on the lock file fails with `error`,
//   as on a file system without record locks;
// - `atFirstLockCall`, where set, runs once, before the first lock call on
//   the lock file is made;
// - from `fakeTurn` on (where not -1), every look at the locks of the lock
//   file (F_OFD_GETLK) finds that turn held by another, if it lies in the
//   range asked about, and the next look the turn after it: a queue that
//   moves for ever;
// - with `fakeHands`, every read of the count of hands finds it one higher
//   (`handsRead` counts them): a lock that changes hands for ever;
// - every read of 8 bytes at `failReadsAt` (where not -1: 0, the count of
//   hands; 8, the next number) fails with EIO.
struct LockCallFaults {
    std::atomic<bool> armed{false};
    std::atomic<int> command{0};
    std::atomic<int64_t> rangeAt{-1};
    std::atomic<int> calls{0};
    std::atomic<int> failAt{0};
    std::atomic<int> failFor{1};
    std::atomic<int> error{0};
    std::atomic<bool> refuseLocks{false};
    std::atomic<int> failed{0};
    std::function<void()> atFirstLockCall;
    std::atomic<int64_t> fakeTurn{-1};
    std::atomic<bool> fakeHands{false};
    std::atomic<int> handsRead{0};
    std::atomic<int64_t> failReadsAt{-1};

    // Everything back to doing nothing, disarmed.
    void clear() {
        armed = false;
        command = 0;
        rangeAt = -1;
        calls = 0;
        failAt = 0;
        failFor = 1;
        error = 0;
        refuseLocks = false;
        failed = 0;
        atFirstLockCall = nullptr;
        fakeTurn = -1;
        fakeHands = false;
        handsRead = 0;
        failReadsAt = -1;
    }
};

LockCallFaults& lockCallFaults();
