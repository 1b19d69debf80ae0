#include "platform/system_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/files.h"
#include "platform/posix/spawn.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// Other deaths by a signal are numbered as a shell numbers them.
int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WTERMSIG(status) == SIGKILL ? kKilledExitCode : 128 + WTERMSIG(status);
}

std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// What a waiting thread learns of a child's end.
struct Reaping {
    std::atomic<bool> done = false;
    int exitCode = kUnknownExitCode;  // written before `done`
};

class PosixProcess final : public SystemProcess {
public:
    PosixProcess(pid_t id, bool leadsGroup) : id_(id), leadsGroup_(leadsGroup) {}
    PosixProcess(const PosixProcess&) = delete;
    PosixProcess& operator=(const PosixProcess&) = delete;

    // A child that nobody watches any more runs on, with its group, and must not stay behind as a zombie.
    ~PosixProcess() override {
        if (!reaping_ && !exitCode()) std::thread(posix::waitForExit, id_).detach();
    }

    std::uint32_t id() const override { return static_cast<std::uint32_t>(id_); }

    std::optional<int> exitCode() override {
        if (exitCode_) return exitCode_;
        if (reaping_) {
            if (reaping_->done.load(std::memory_order_acquire)) exitCode_ = reaping_->exitCode;
            return exitCode_;
        }
        // The group is ended while its leader is a zombie: until it is reaped, its id names nobody else's group.
        if (leadsGroup_ && hasEnded()) ::kill(-id_, SIGKILL);
        int status = 0;
        const pid_t ended = waitpid(id_, &status, WNOHANG);
        if (ended != 0) exitCode_ = ended == id_ ? exitCodeOf(status) : kUnknownExitCode;
        return exitCode_;
    }

    void requestClose() override { send(id_, SIGTERM); }

    // A killed child is reaped as soon as it has gone, whether or not anyone asks for its exit again: a thread waits
    // for it and keeps the exit code for exitCode(). Only that thread waits on it from then on.
    void terminate() override {
        if (exitCode_ || reaping_) return;
        ::kill(leadsGroup_ ? -id_ : id_, SIGKILL);
        reaping_ = std::make_shared<Reaping>();
        std::thread([id = id_, reaping = reaping_] {
            reaping->exitCode = posix::waitForExit(id);
            reaping->done.store(true, std::memory_order_release);
        }).detach();
    }

private:
    bool hasEnded() const {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(id_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
    }

    // Once the child is reaped its id may be another program's.
    void send(pid_t target, int signal) const {
        if (!exitCode_ && !reaping_) ::kill(target, signal);
    }

    pid_t id_;
    bool leadsGroup_;  // the child's id is also that of the group of all it starts
    std::optional<int> exitCode_;
    std::shared_ptr<Reaping> reaping_;  // set once the child has been killed
};

}  // namespace

posix::Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

int posix::spawn(const LaunchSpec& spec, Redirection redirection, pid_t& child) {
    std::vector<std::string> arguments = spec.arguments;
    arguments.insert(arguments.begin(), pathToUtf8(spec.program));
    std::vector<std::string> environment = spec.environmentBlock();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (redirection.output >= 0) posix_spawn_file_actions_adddup2(&actions, redirection.output, STDOUT_FILENO);
    if (redirection.errors >= 0) posix_spawn_file_actions_adddup2(&actions, redirection.errors, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!spec.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, spec.workingFolder.c_str());

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (spec.childrenEndWithIt) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }

    // As on Windows, a relative program is meant from the launcher's folder and not from the child's.
    const int error = posix_spawn(&child, absolutePath(spec.program).c_str(), &actions, &attributes,
                                  nullTerminated(arguments).data(), nullTerminated(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

int posix::waitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return kUnknownExitCode;
    }
    return exitCodeOf(status);
}

std::shared_ptr<SystemProcess> startSystemProcess(const LaunchSpec& spec, std::string& error) {
    const posix::Descriptor log(
        spec.logFile.empty() ? -1 : open(spec.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    pid_t child = 0;
    if (const int code = posix::spawn(spec, {log.get(), log.get()}, child)) {
        error = format("could not start %s (%s)", pathToUtf8(spec.program), std::strerror(code));
        return nullptr;
    }
    return std::make_shared<PosixProcess>(child, spec.childrenEndWithIt);
}

}  // namespace zrvstock
