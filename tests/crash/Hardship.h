#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace test {

inline pid_t Fork(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child != 0) return child;
    alarm(300);
    body();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

/// For checks that must first give up rights for good.
inline void ExpectInChild(const std::function<void()>& checks) {
    int status = -1;
    waitpid(Fork(checks), &status, 0);
    EXPECT_EQ(status, 0);
}

/// Root ignores file permissions. This takes that right away for good, so that the process is held to them
/// as the owner of its files is; it can still read a checkout that only root may enter.
inline void ObeyFilePermissions() {
    if (geteuid() != 0) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    for (const unsigned right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const unsigned bit = 1u << right;
        rights[0].effective &= ~bit;
        rights[0].permitted &= ~bit;
        rights[0].inheritable &= ~bit;
    }
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

/// While it lives, no file can be written beyond `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
};

}  // namespace test
