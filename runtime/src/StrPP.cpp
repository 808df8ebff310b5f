#include "ddrt/StrPP.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <utility>

struct CStrPP::Shared {
    explicit Shared(std::string value) : text(std::move(value)) {}
    std::atomic<int32_t> references{1};
    const std::string text;
};

// The plug-in makes its labels, help and enumerator texts from the same
// constant texts at every request. A text made from the same characters at
// the same address as a recent one shares that one's block instead of
// copying them again; the characters are compared, so a buffer reused for
// other characters gets a block of its own.
namespace {
// Set once the thread's cache is gone: a text made later in the thread's end
// (by a thread-local or, on the main thread, a static object) goes without.
// Trivially destructible, so it outlives every destructor of the thread.
thread_local bool cacheGone = false;
}  // namespace

CStrPP::Shared* CStrPP::share(const char* text) {
    struct Recent {
        const char* address = nullptr;
        Shared* block = nullptr;
    };
    struct Cache {
        Recent entries[4096];
        ~Cache() {
            cacheGone = true;
            for (Recent& entry : entries) {
                drop(entry.block);
                entry = Recent{};
            }
        }
    };
    if (cacheGone) return new Shared(std::string(text));
    thread_local Cache cache;
    const auto bits = reinterpret_cast<std::uintptr_t>(text);
    Recent& entry = cache.entries[(bits ^ (bits >> 12)) % 4096];
    if (entry.address == text && std::strcmp(entry.block->text.c_str(), text) == 0) {
        entry.block->references.fetch_add(1, std::memory_order_relaxed);
        return entry.block;
    }
    Shared* block = new Shared(std::string(text));
    block->references.store(2, std::memory_order_relaxed);  // the text's and the cache's
    drop(entry.block);
    entry.address = text;
    entry.block = block;
    return block;
}

CStrPP::CStrPP() = default;
CStrPP::CStrPP(const char* text) {
    if (text != nullptr && *text != '\0') shared_ = share(text);
}
CStrPP::CStrPP(const char* text, std::size_t length) {
    if (text != nullptr && length > 0) assign(std::string(text, length));
}
CStrPP::CStrPP(const CStrPP& other) : shared_(other.shared_) {
    if (shared_ != nullptr) shared_->references.fetch_add(1, std::memory_order_relaxed);
}
CStrPP::CStrPP(CStrPP&& other) noexcept : shared_(other.shared_) { other.shared_ = nullptr; }
CStrPP& CStrPP::operator=(const CStrPP& other) {
    Shared* taken = other.shared_;  // before release: `other` may be this text
    if (taken != nullptr) taken->references.fetch_add(1, std::memory_order_relaxed);
    release();
    shared_ = taken;
    return *this;
}
CStrPP& CStrPP::operator=(CStrPP&& other) noexcept {
    if (this != &other) {
        release();
        shared_ = other.shared_;
        other.shared_ = nullptr;
    }
    return *this;
}
CStrPP::~CStrPP() { release(); }

void CStrPP::drop(Shared* block) noexcept {
    if (block != nullptr && block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
}

void CStrPP::release() noexcept {
    drop(shared_);
    shared_ = nullptr;
}

void CStrPP::assign(std::string text) {
    Shared* replacement = text.empty() ? nullptr : new Shared(std::move(text));
    release();
    shared_ = replacement;
}

const std::string& CStrPP::str() const {
    static const std::string empty;  // made on first use: texts of other modules' statics may ask early
    return shared_ != nullptr ? shared_->text : empty;
}

void CStrPP::AddStr(const CStrPP& right) { assign(str() + right.str()); }
void CStrPP::AddStr(const char* right) {
    if (right != nullptr) assign(str() + right);
}

int32_t CStrPP::Length() const { return static_cast<int32_t>(str().size()); }
const char* CStrPP::ptr() const { return str().c_str(); }
const char* CStrPP::textPointer() const { return str().c_str(); }

void CStrPP::assignFrom(const CStrPP& other) { *this = other; }
void CStrPP::assignFromText(const char* text) { assign(text != nullptr ? std::string(text) : std::string()); }

int32_t CStrPP::FindLast(const char* what) const {
    if (what == nullptr) return -1;
    std::size_t position = str().rfind(what);
    return position == std::string::npos ? -1 : static_cast<int32_t>(position);
}

CStrPP CStrPP::Left(int32_t n) const {
    if (n <= 0) return CStrPP();
    // Up to the first zero byte, as a text made from characters ends there.
    const std::size_t wanted = std::min(str().size(), static_cast<std::size_t>(n));
    return CStrPP(str().data(), strnlen(str().data(), wanted));
}

int32_t CStrPP::strCompare(const char* left, const char* right) {
    return std::strcmp(left != nullptr ? left : "", right != nullptr ? right : "");
}
