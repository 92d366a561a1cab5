// A disk that is full for as long as the object lives: no file can be written beyond so many bytes.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace workshop {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit small{bytes, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    rlimit m_usual{};
};

} // namespace workshop
