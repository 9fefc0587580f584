#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes every write of this process past `bytes` into a file fail with
// EFBIG, as on a full drive, for the lifetime of the object. The limit
// covers all files the process writes, so keep the scope short.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ignoreSignal();
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

    // A write past the limit otherwise ends the process. Call before any
    // limit is set (other code, such as a font cache, may write meanwhile).
    static void ignoreSignal() { std::signal(SIGXFSZ, SIG_IGN); }

private:
    rlimit m_saved{};
    bool m_active = false;
};
