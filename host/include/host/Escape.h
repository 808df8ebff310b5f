// How the host and its tool write a control byte they must not pass on: the
// trace, the tool's messages and its terminal filter each decide which bytes
// those are, but all of them write one the same way.
#pragma once

#include <string>

namespace host {

// A byte as \xNN, two upper-case hexadecimal digits.
void appendHexEscape(std::string& out, unsigned char byte);

// A control byte as \n, \r or \t by name, any other as \xNN.
void appendControlEscape(std::string& out, unsigned char byte);

}  // namespace host
