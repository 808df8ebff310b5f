#include "ddrt/StrPP.h"

#include <cstring>

CStrPP::CStrPP() = default;
CStrPP::CStrPP(const char* text) : text_(text != nullptr ? text : "") {}
CStrPP::CStrPP(const char* text, std::size_t length) : text_(text != nullptr ? std::string(text, length) : std::string()) {}
CStrPP::CStrPP(const CStrPP& other) = default;
CStrPP& CStrPP::operator=(const CStrPP& other) = default;
CStrPP::~CStrPP() = default;

void CStrPP::AddStr(const CStrPP& right) { text_ += right.text_; }
void CStrPP::AddStr(const char* right) {
    if (right != nullptr) text_ += right;
}

int32_t CStrPP::Length() const { return static_cast<int32_t>(text_.size()); }
const char* CStrPP::ptr() const { return text_.c_str(); }
const char* CStrPP::textPointer() const { return text_.c_str(); }

void CStrPP::assignFrom(const CStrPP& other) { text_ = other.text_; }
void CStrPP::assignFromText(const char* text) { text_ = text != nullptr ? text : ""; }

int32_t CStrPP::FindLast(const char* what) const {
    if (what == nullptr) return -1;
    std::size_t position = text_.rfind(what);
    return position == std::string::npos ? -1 : static_cast<int32_t>(position);
}

CStrPP CStrPP::Left(int32_t n) const {
    if (n <= 0) return CStrPP();
    return CStrPP(text_.substr(0, static_cast<std::size_t>(n)).c_str());
}

int32_t CStrPP::strCompare(const char* left, const char* right) {
    return std::strcmp(left != nullptr ? left : "", right != nullptr ? right : "");
}
