// Starting programs, for the POSIX back end's own use.
#pragma once

#include <sys/types.h>

#include <string_view>

#include "platform/process.h"

namespace zrvstock::posix {

// A file descriptor that is closed with its owner; negative for none.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return number_; }

private:
    int number_;
};

// Descriptors that become the child's standard output and standard error; negative keeps the launcher's own.
struct Redirection {
    int output = -1;
    int errors = -1;
};

// Returns 0 and the child's id, or the error number; a failed exec is reported here too.
int spawn(const LaunchSpec& spec, Redirection redirection, pid_t& child);

// Waits for the child's end and gives its exit code.
int waitForExit(pid_t child);

// The program of that name on the PATH; empty without one.
Path findTool(std::string_view name);

}  // namespace zrvstock::posix
