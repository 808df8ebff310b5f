#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "Cli.h"
#include "host/PluginModule.h"

namespace {

// Standard output written to its descriptor, so that a write that fails
// (a full disk) raises an error saying why; the stream passes it on to the
// tool, which reports it and fails. A reader that went away raises
// OutputClosed instead, and the tool ends as quietly as any other would.
class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(int descriptor) : descriptor_(descriptor) { setp(buffer_, buffer_ + sizeof buffer_); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

protected:
    int_type overflow(int_type c) override {
        writeOut();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }

    int sync() override {
        writeOut();
        return 0;
    }

private:
    void writeOut() {
        const char* next = pbase();
        while (next < pptr()) {
            const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                const int error = written < 0 ? errno : EIO;
                setp(buffer_, buffer_ + sizeof buffer_);  // what could not be written is dropped
                if (error == EPIPE) throw cli::OutputClosed();
                throw std::runtime_error(std::string("cannot write the output: ") + std::strerror(error));
            }
            next += written;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
    }

    int descriptor_;
    char buffer_[65536];
};

}  // namespace

int main(int argc, char** argv) {
    // A reader that closed the pipe is seen as a write error (EPIPE), so that
    // the tool stops writing at once; it then ends by SIGPIPE after all.
    std::signal(SIGPIPE, SIG_IGN);
    host::keepFreedMemoryForLaterRequests();
    const std::vector<std::string> args(argv + 1, argv + argc);
    OutputBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);  // the buffer's error, with its reason, reaches the tool
    int status = cli::runTool(args, out, std::cerr);
    try {
        if (status != cli::kExitOutputClosed) out.flush();  // left over when the tool stopped on an error
    } catch (const cli::OutputClosed&) {
        status = cli::kExitOutputClosed;
    } catch (const std::exception&) {
    }
    if (status == cli::kExitOutputClosed) {
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
    return status;
}
