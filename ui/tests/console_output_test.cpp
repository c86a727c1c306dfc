// Where a windowed program's command-line answer goes on Windows: the pipe it was started with,
// else the console of the process that started it, else a message box. Each case starts this
// test program again as a child, with the streams and console of that case, which answers its
// arguments as the program does and writes the message boxes it would show to a file.
#include "ui/console_output.h"
#include "ui/command_line.h"
#include "ui/kit/message_boxes.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <string>

#include <windows.h>

using namespace tolvenar;

namespace {

constexpr char kChildMode[] = "--answer-as-program";

// The child: answers `option` as the program does, the version being 9.8; each message box
// it would show is appended to `record` as "information:" or "error:" and its text.
int AnswerAsChild(const QString& record, const QString& option) {
    SetProgramIdentity(QStringLiteral("9.8"));
    SetMessageBoxes({[record](MessageIcon icon, const QString& text) {
                         QFile file(record);
                         if (file.open(QIODevice::Append)) {
                             file.write((icon == MessageIcon::Error ? "error:" : "information:") +
                                        text.toUtf8());
                         }
                     },
                     {}});
    const std::optional<CommandLineAnswer> answer =
        AnswerCommandLine({QStringLiteral("Tolvenar.exe"), option});
    if (!answer) {
        return 3;
    }
    PrintCommandLineAnswer(answer->StandardOutput, answer->StandardError);
    return answer->ExitStatus;
}

QString Quoted(const QString& argument) {
    return u'"' + argument + u'"';
}

// Starts the child with no standard streams and no console of its own (as Explorer starts a
// windowed program); it may still reach the console of this process. Its exit status, or -1.
int RunDetachedChild(const QString& record, const QString& option) {
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    std::wstring commandLine = (Quoted(program) + u' ' + QString::fromLatin1(kChildMode) + u' ' +
                                Quoted(QDir::toNativeSeparators(record)) + u' ' + option)
                                   .toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nullptr;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                          nullptr, nullptr, &startup, &process)) {
        return -1;
    }
    DWORD status = static_cast<DWORD>(-1);
    if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
        ::GetExitCodeProcess(process.hProcess, &status);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

QString ReadAll(const QString& file) {
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
}

// The text on this process's console screen, its lines' trailing blanks dropped.
QString ConsoleText() {
    HANDLE screen =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (screen == INVALID_HANDLE_VALUE || !::GetConsoleScreenBufferInfo(screen, &info)) {
        return QStringLiteral("<no console screen>");
    }
    QStringList lines;
    std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()),
                                      COORD{0, y}, &read);
        lines.append(QString::fromStdWString(line.substr(0, read)).trimmed());
    }
    ::CloseHandle(screen);
    return lines.join(u'\n');
}

// The rows of every case: an option, the status it ends with, the start of its text, and the
// start of its box as recorded.
void AddAnswerRows() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("box");

    QTest::newRow("--version") << "--version" << 0 << "Tolvenar 9.8\n"
                               << "information:Tolvenar 9.8\n";
    QTest::newRow("--help") << "--help" << 0 << "Usage: Tolvenar.exe [OPTION]\n"
                            << "information:Usage: Tolvenar.exe [OPTION]\n";
    QTest::newRow("a refused option")
        << "--bogus" << 2 << QString() << "error:Tolvenar.exe: Unknown option 'bogus'.\n";
}

}  // namespace

class ConsoleOutputTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir folder_;
    QString record_;

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        record_ = folder_.filePath(QStringLiteral("boxes.txt"));
        QFile::remove(record_);
        // No console of this process for the child to find, unless a case makes one.
        ::FreeConsole();
    }
    void cleanup() { ::FreeConsole(); }

    // Started from Explorer: no streams and no console anywhere, so a message box.
    void noConsoleNoPipeShowsAMessageBox() {
        QFETCH(QString, option);
        QFETCH(int, status);
        QFETCH(QString, box);
        QCOMPARE(RunDetachedChild(record_, option), status);
        const QString shown = ReadAll(record_);
        QVERIFY2(shown.startsWith(box), qPrintable(shown));
        QCOMPARE(
            shown.count(QStringLiteral("information:")) + shown.count(QStringLiteral("error:")), 1);
    }
    void noConsoleNoPipeShowsAMessageBox_data() { AddAnswerRows(); }

    // Started with pipes (a script, a build tool): the text on them, and no box.
    void pipeTakesTheText() {
        QFETCH(QString, option);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, box);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildMode), record_, option});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), status);
        const QString standardOutput = QString::fromUtf8(child.readAllStandardOutput());
        const QString standardError = QString::fromUtf8(child.readAllStandardError());
        if (status == 0) {
            QVERIFY2(standardOutput.startsWith(output), qPrintable(standardOutput));
            QVERIFY2(standardError.isEmpty(), qPrintable(standardError));
        } else {
            QVERIFY2(standardOutput.isEmpty(), qPrintable(standardOutput));
            QVERIFY2(standardError.startsWith(box.mid(box.indexOf(u':') + 1)),
                     qPrintable(standardError));
        }
        QCOMPARE(ReadAll(record_), QString());
    }
    void pipeTakesTheText_data() { AddAnswerRows(); }

    // Started from a Command Prompt: the program, which has no console of its own, writes on
    // the console of the process that started it, and shows no box.
    void consoleOfTheStarterTakesTheText() {
        QFETCH(QString, option);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, box);
        QVERIFY(::AllocConsole());
        QCOMPARE(RunDetachedChild(record_, option), status);
        const QString expected = status == 0 ? output : box.mid(box.indexOf(u':') + 1);
        const QString screen = ConsoleText();
        QVERIFY2(screen.startsWith(expected.trimmed()), qPrintable(screen));
        QCOMPARE(ReadAll(record_), QString());
    }
    void consoleOfTheStarterTakesTheText_data() { AddAnswerRows(); }
};

int main(int argc, char** argv) {
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kChildMode)) {
        return AnswerAsChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    ConsoleOutputTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "console_output_test.moc"
