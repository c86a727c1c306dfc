// The single-instance guard: a lock held by the kernel for as long as the program runs, per
// user, so a lock left by a crashed instance never blocks a new one.
#pragma once

#include <QString>

namespace tolvenar {

class InstanceGuard {
  public:
    enum class State {
        Acquired,     // this instance holds the lock
        Busy,         // another running instance holds it
        Unavailable,  // no lock could be made; the program starts anyway
    };

    // On POSIX takes an exclusive flock on a file in `directory`; on Windows a named mutex,
    // whose name carries `directory` when it is not empty (the lock folder that tests set).
    explicit InstanceGuard(const QString& directory);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    State state() const { return state_; }

  private:
    State state_ = State::Unavailable;
#ifdef _WIN32
    void* mutex_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// The folder of the lock file: $XDG_RUNTIME_DIR when it is ours, otherwise a private folder
// in the temporary directory; replaceable for tests (an empty text restores the default).
QString InstanceLockDirectory();
void SetInstanceLockDirectory(const QString& directory);

// Takes the program's lock once and keeps it for the life of the process: true when another
// instance of the program holds it.
bool AnotherInstanceIsRunning();

// Gives up the lock taken by AnotherInstanceIsRunning (tests).
void ReleaseInstanceLock();

}  // namespace tolvenar
