#include "ui/instance_guard.h"

#include "settings/program_identity.h"

#include <QCryptographicHash>
#include <QDir>

#include <memory>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tolvenar {

namespace {

#ifdef _WIN32
// The mutex's name in the user's session, after the program: Local\Tolvenar.SingleInstance.
// A lock folder set for tests adds a hash of that folder, so that tests running side by side,
// and a real instance beside them, never share one mutex.
std::wstring MutexName(const QString& directory) {
    QString name = QStringLiteral("Local\\") + QString::fromLatin1(program_identity::kName) +
                   QStringLiteral(".SingleInstance");
    if (!directory.isEmpty()) {
        name +=
            QLatin1Char('.') +
            QString::fromLatin1(
                QCryptographicHash::hash(directory.toUtf8(), QCryptographicHash::Sha256).toHex());
    }
    return name.toStdWString();
}
#else
// The lock file's name, after the program: Tolvenar.lock.
QByteArray LockFileName() {
    return QByteArray(program_identity::kName) + ".lock";
}

// A folder we own, that is no symbolic link and that nobody else can write into.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString DefaultLockDirectory() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime)) {
        return QString::fromLocal8Bit(runtime);
    }
    const QString fallback = QDir::tempPath() + QStringLiteral("/tolvenar-") +
                             QString::number(static_cast<qulonglong>(::getuid()));
    const QByteArray path = QFile::encodeName(fallback);
    ::mkdir(path.constData(), 0700);
    return fallback;
}
#endif

QString& DirectoryOverride() {
    static QString directory;
    return directory;
}

std::unique_ptr<InstanceGuard>& ProgramGuard() {
    static std::unique_ptr<InstanceGuard> guard;
    return guard;
}

}  // namespace

#ifdef _WIN32

InstanceGuard::InstanceGuard(const QString& directory) {
    mutex_ = ::CreateMutexW(nullptr, FALSE, MutexName(directory).c_str());
    if (!mutex_) {
        state_ = State::Unavailable;
    } else if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex_);
        mutex_ = nullptr;
        state_ = State::Busy;
    } else {
        state_ = State::Acquired;
    }
}

InstanceGuard::~InstanceGuard() {
    if (mutex_) {
        ::CloseHandle(mutex_);
    }
}

QString InstanceLockDirectory() {
    return DirectoryOverride();
}

#else

InstanceGuard::InstanceGuard(const QString& directory) {
    const QByteArray folder = QFile::encodeName(directory);
    if (folder.isEmpty() || !IsPrivateFolder(folder)) {
        return;  // Unavailable: the program starts
    }
    const QByteArray path = folder + '/' + LockFileName();
    // Close-on-exec: a browser started from here must not inherit, and so keep, the lock.
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        fd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd_ < 0) {
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Acquired;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0) {
        ::close(fd_);  // the kernel drops the lock with the last descriptor
    }
}

QString InstanceLockDirectory() {
    return DirectoryOverride().isEmpty() ? DefaultLockDirectory() : DirectoryOverride();
}

#endif

void SetInstanceLockDirectory(const QString& directory) {
    DirectoryOverride() = directory;
}

bool AnotherInstanceIsRunning() {
    std::unique_ptr<InstanceGuard>& held = ProgramGuard();
    if (held && held->state() == InstanceGuard::State::Acquired) {
        return false;
    }
    held = std::make_unique<InstanceGuard>(InstanceLockDirectory());
    return held->state() == InstanceGuard::State::Busy;
}

void ReleaseInstanceLock() {
    ProgramGuard().reset();
}

}  // namespace tolvenar
