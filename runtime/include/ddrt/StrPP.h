// Single-byte text of the device-description runtime library.
#pragma once

#include <cstdint>
#include <string>

class CStrPP {
public:
    CStrPP();
    CStrPP(const char* text);  // null gives the empty string
    CStrPP(const char* text, std::size_t length);
    CStrPP(const CStrPP& other);
    CStrPP& operator=(const CStrPP& other);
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

    const std::string& str() const { return text_; }
    bool operator==(const CStrPP& other) const { return text_ == other.text_; }
    bool operator!=(const CStrPP& other) const { return text_ != other.text_; }

private:
    std::string text_;
};
