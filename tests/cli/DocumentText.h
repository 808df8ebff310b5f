// The text of a document of the repository (the README, the JSON reference),
// for tests that check what it says against what the tool does.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace clitest {

inline std::string readDocument(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text with each run of blanks and line breaks as one space, as Markdown reads it.
inline std::string oneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!out.empty() && out.back() != ' ')) out += blank ? ' ' : c;
    }
    return out;
}

}  // namespace clitest
