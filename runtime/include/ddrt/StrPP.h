// Single-byte text of the device-description runtime library.
//
// Texts are copied at every put, Add and handover, and most texts of an
// object are empty, so a text is one pointer: none for the empty text, else a
// block shared by the copies (a reference count, atomic so that copies may
// travel between threads), which a change replaces rather than alters.
#pragma once

#include <cstdint>
#include <string>

class CStrPP {
public:
    CStrPP();
    CStrPP(const char* text);  // null gives the empty string
    CStrPP(const char* text, std::size_t length);
    CStrPP(const CStrPP& other);
    CStrPP(CStrPP&& other) noexcept;
    CStrPP& operator=(const CStrPP& other);
    CStrPP& operator=(CStrPP&& other) noexcept;
    virtual ~CStrPP();

    void AddStr(const CStrPP& right);
    void AddStr(const char* right);

    int32_t Length() const;
    const char* ptr() const;
    const char* textPointer() const;

    virtual void assignFrom(const CStrPP& other);
    virtual void assignFromText(const char* text);

    // Position of the last occurrence of `what`, -1 when absent.
    int32_t FindLast(const char* what) const;
    // The first n characters (all of them when n exceeds the length, none when n < 0).
    CStrPP Left(int32_t n) const;

    // 0 when equal (null counts as the empty text), else <0 or >0 like strcmp.
    static int32_t strCompare(const char* left, const char* right);

    const std::string& str() const;
    bool operator==(const CStrPP& other) const { return str() == other.str(); }
    bool operator!=(const CStrPP& other) const { return str() != other.str(); }

private:
    struct Shared;
    static Shared* share(const char* text);
    static void drop(Shared* block) noexcept;  // one holder fewer; the last deletes it
    void assign(std::string text);
    void release() noexcept;

    Shared* shared_ = nullptr;  // null: the empty text
};
