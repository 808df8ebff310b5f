// How the host and its tool write a byte they must not pass on: the trace,
// the tool's messages and its terminal filter each decide which bytes those
// are. The trace and the messages write a control byte by its name where it
// has one (appendControlEscape); the terminal filter writes every byte it
// stands in for as \xNN (appendHexEscape), a carriage return as \x0D.
#pragma once

#include <string>

namespace host {

// A byte as \xNN, two upper-case hexadecimal digits.
void appendHexEscape(std::string& out, unsigned char byte);

// A control byte as \n, \r or \t by name, any other as \xNN.
void appendControlEscape(std::string& out, unsigned char byte);

}  // namespace host
