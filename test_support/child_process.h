// The settings tests' harness: a fresh store on a fixed day, and the test program run again as
// a child process, so a check sees the settings store as it was saved on disk rather than as
// this process caches it.
#pragma once

#include "settings/clock.h"
#include "settings/reminder_schedule.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>

namespace tolvenar::testing {

struct ChildResult {
    bool Finished = false;  // ended by itself with status 0
    QString Output;
    QString Failure;  // when not Finished: how it ended, and its standard error
};

// Runs `program` on the offscreen platform and waits for it; its standard output with line
// ends as "\n".
inline ChildResult RunChild(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess child;
    QProcessEnvironment offscreen = environment;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(offscreen);
    child.start(program, arguments);
    ChildResult result;
    const bool ended = child.waitForFinished(60000);
    result.Finished = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    // Windows' C library ends the child's lines with CR LF.
    result.Output = QString::fromUtf8(child.readAllStandardOutput())
                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!result.Finished) {
        // What a failure report needs to tell a crash, a hang and a refused start apart.
        QString how = QStringLiteral("did not end in 60 s");
        if (child.error() == QProcess::FailedToStart) {
            how = QStringLiteral("did not start");
        } else if (ended) {
            how = child.exitStatus() == QProcess::NormalExit ? QStringLiteral("ended")
                                                             : QStringLiteral("crashed");
        }
        result.Failure = QStringLiteral("%1, exit code %2 (%3); stdout: %4; stderr: %5")
                             .arg(how)
                             .arg(child.exitCode())
                             .arg(child.errorString(), result.Output,
                                  QString::fromLocal8Bit(child.readAllStandardError()));
        if (!ended && child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished();
        }
    }
    return result;
}

// The child mode that prints the stored "Duration": --read-duration <folder or kNativeStore>.
inline constexpr char kReadDurationMode[] = "--read-duration";
// Names the platform's own per-user store where a child expects a folder.
inline const QString kNativeStore = QStringLiteral("-");

// Points the settings store at `folder`, or at the platform's own store for kNativeStore.
inline void SelectStore(const QString& folder) {
    SetSettingsFolder(folder == kNativeStore ? QString() : folder);
}

// Prints the decoded "Duration" of the store in force, or "<unreadable>".
inline void PrintStoredDuration() {
    const std::optional<QString> value = SettingsStore().read(kDurationKey);
    std::printf("%s", value ? qPrintable(*value) : "<unreadable>");
}

// The child mode that checks the reminder schedule on <folder or kNativeStore> and <today
// yyyy-MM-dd>, recording the reminder when due; prints "due=0|1" and the stored date. Under
// kCheckReminderAsProgramMode the store is the one of the program's own name.
inline constexpr char kCheckReminderMode[] = "--check-reminder";
inline constexpr char kCheckReminderAsProgramMode[] = "--check-reminder-as-program";

// True when the reminder is due; then records it shown, as the program does after asking.
inline bool CheckAndRecordReminder() {
    const bool due = CheckUpdateReminder() == ReminderDue::AskAboutUpdate;
    if (due) {
        RecordReminderShown();
    }
    return due;
}

// The child mode that prints the system locale's short date format and 15 February 2024 in
// it, one a line, as the process sees them at start.
inline constexpr char kShortDateMode[] = "--short-date";

// Runs the child mode named by argv[1], if any: its exit status, or nothing in the parent.
inline std::optional<int> RunSettingsChildMode(int argc, char** argv) {
    if (argc == 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kShortDateMode)) {
        const QLocale system = QLocale::system();
        std::printf("%s\n%s", qPrintable(system.dateFormat(QLocale::ShortFormat)),
                    qPrintable(system.toString(QDate(2024, 2, 15), QLocale::ShortFormat)));
        return 0;
    }
    if (argc < 3) {
        return std::nullopt;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const bool checks = mode == QLatin1String(kCheckReminderMode) ||
                        mode == QLatin1String(kCheckReminderAsProgramMode);
    if (!checks && mode != QLatin1String(kReadDurationMode)) {
        return std::nullopt;
    }
    SelectStore(QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String(kCheckReminderAsProgramMode)) {
        QCoreApplication::setApplicationName(ProgramName());
    }
    if (checks && argc > 3) {
        const QDate today = QDate::fromString(QString::fromLocal8Bit(argv[3]), Qt::ISODate);
        SetTodaySource([today] { return today; });
        std::printf("due=%d\n", CheckAndRecordReminder() ? 1 : 0);
    }
    PrintStoredDuration();
    return 0;
}

// A settings store of its own in a new temporary folder, with today fixed at `today`, for one
// test case; the system clock comes back when it goes.
class FreshStore {
  public:
    explicit FreshStore(QDate today) {
        SelectStore(folder_.path());
        SetTodaySource([today] { return today; });
    }
    ~FreshStore() { SetTodaySource({}); }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

    const QTemporaryDir& folder() const { return folder_; }

  private:
    QTemporaryDir folder_;
};

// The decoded "Duration" as another process reads it from `folder`.
inline QString DurationSeenByAnotherProcess(const QString& folder) {
    const ChildResult child = RunChild(QCoreApplication::applicationFilePath(),
                                       {QString::fromLatin1(kReadDurationMode), folder});
    return child.Finished ? child.Output : QStringLiteral("<child failed: %1>").arg(child.Failure);
}

}  // namespace tolvenar::testing

// main() of a settings test program: the child mode its arguments name, or else `TestClass`
// run under an `Application` object.
#define TOLVENAR_SETTINGS_TEST_MAIN(Application, TestClass)            \
    int main(int argc, char** argv) {                                  \
        Application app(argc, argv);                                   \
        if (const std::optional<int> status =                          \
                tolvenar::testing::RunSettingsChildMode(argc, argv)) { \
            return *status;                                            \
        }                                                              \
        TestClass test;                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&test, argc, argv);                        \
    }
