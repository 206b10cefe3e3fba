// A write that fails part-way, for tests of writers that must keep the
// old file: while a WRITE_LIMIT lives, no file of this process can grow
// past the given size (the write fails with EFBIG), for any user, root
// included.
#ifndef KORVELIN_TESTS_WRITE_LIMIT_H
#define KORVELIN_TESTS_WRITE_LIMIT_H

#include <sys/resource.h>

#include <csignal>

struct WRITE_LIMIT {
    rlimit old_limit{};
    void (*old_handler)(int) = SIG_DFL;
    explicit WRITE_LIMIT(rlim_t bytes)
    {
        old_handler = std::signal(SIGXFSZ, SIG_IGN);  // else the signal ends the process
        getrlimit(RLIMIT_FSIZE, &old_limit);
        rlimit limit = old_limit;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WRITE_LIMIT()
    {
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
    }
};

#endif
