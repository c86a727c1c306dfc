// The command line: what each set of arguments answers, and the names the program runs under.
#include "ui/command_line.h"
#include "settings/settings_store.h"

#include <QGuiApplication>
#include <QtTest>

using namespace tolvenar;

namespace {

const QString kRefusalHint = QStringLiteral("Try 'tolvenar --help' for more information.\n");

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QCoreApplication::setApplicationVersion(QStringLiteral("7.3")); }

    void answers_data() {
        QTest::addColumn<QStringList>("arguments");  // after the program file
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");  // the start of standard output
        QTest::addColumn<QString>("error");   // the whole of standard error

        const QString usage = QStringLiteral("Usage: tolvenar [OPTION]\n");
        const QString version = QStringLiteral("Tolvenar 7.3\n");
        const auto refused = [](const QString& why) {
            return QStringLiteral("tolvenar: ") + why + u'\n' + kRefusalHint;
        };
        // Starting the windows.
        QTest::newRow("nothing") << QStringList{} << true << 0 << QString() << QString();
        QTest::newRow("Qt's -platform")
            << QStringList{"-platform", "offscreen"} << true << 0 << QString() << QString();
        QTest::newRow("Qt's --platform")
            << QStringList{"--platform", "offscreen"} << true << 0 << QString() << QString();
        QTest::newRow("Qt's -style=")
            << QStringList{"-style=fusion"} << true << 0 << QString() << QString();
        QTest::newRow("session manager's -session")
            << QStringList{"-session", "10d2e4f5a6b7c8"} << true << 0 << QString() << QString();
        QTest::newRow("Qt's flag -reverse")
            << QStringList{"-reverse"} << true << 0 << QString() << QString();
        // Answering without windows.
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << usage << QString();
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << usage << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << false << 0 << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << QString();
        QTest::newRow("Qt option, then --version")
            << QStringList{"-platform", "xcb", "--version"} << false << 0 << version << QString();
        // Refusals: status 2, nothing on standard output.
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << false << 2 << QString()
                                             << refused(QStringLiteral("Unknown option 'bogus'."));
        QTest::newRow("unknown short option") << QStringList{"-x"} << false << 2 << QString()
                                              << refused(QStringLiteral("Unknown option 'x'."));
        QTest::newRow("unknown option beside --help")
            << QStringList{"--help", "--bogus"} << false << 2 << QString()
            << refused(QStringLiteral("Unknown option 'bogus'."));
        QTest::newRow("a file name")
            << QStringList{"reading.txt"} << false << 2 << QString()
            << refused(QStringLiteral("unexpected argument 'reading.txt'."));
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << false << 2 << QString()
            << refused(QStringLiteral("Missing value after '-platform'."));
        QTest::newRow("value given to --help")
            << QStringList{"--help=all"} << false << 2 << QString()
            << refused(QStringLiteral("Unexpected value after '--help'."));
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, starts);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);

        const std::optional<CommandLineAnswer> answer =
            AnswerCommandLine(QStringList{QStringLiteral("/usr/bin/tolvenar")} + arguments);

        QCOMPARE(!answer.has_value(), starts);
        if (answer) {
            QCOMPARE(answer->ExitStatus, status);
            QVERIFY2(answer->StandardOutput.startsWith(output), qPrintable(answer->StandardOutput));
            QCOMPARE(output.isEmpty(), answer->StandardOutput.isEmpty());
            QCOMPARE(answer->StandardError, error);
        }
    }

    // The help names every option it answers to, the settings file and the manual page.
    void helpDescribesTheOptionsAndFiles() {
        const std::optional<CommandLineAnswer> answer =
            AnswerCommandLine({QStringLiteral("tolvenar"), QStringLiteral("--help")});
        QVERIFY(answer);
#ifdef Q_OS_WIN
        // Windows keeps the settings in the registry and has no manual pages.
        const auto parts = {"-h, --help", "-v, --version", "-platform",
                            "HKEY_CURRENT_USER\\Software\\Tolvenar\\Tolvenar."};
#else
        const auto parts = {"-h, --help", "-v, --version", "-platform", "Tolvenar/Tolvenar.conf",
                            "tolvenar(1)"};
#endif
        for (const char* part : parts) {
            QVERIFY2(answer->StandardOutput.contains(QLatin1String(part)), part);
        }
    }

    // The program runs under its own name whatever its file is called, so the settings store
    // keeps the name earlier releases gave it; Wayland finds the desktop entry by its id.
    void identityDoesNotFollowTheFileName() {
        SetProgramIdentity(QStringLiteral("4.5"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tolvenar"));
        QCOMPARE(ApplicationName(), QStringLiteral("Tolvenar"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("4.5"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("net.orlenta.Tolvenar"));
#ifdef Q_OS_WIN
        QVERIFY(
            SettingsStore().location().endsWith(QStringLiteral("\\Software\\Tolvenar\\Tolvenar")));
#else
        QVERIFY(SettingsStore().location().endsWith(QStringLiteral("/Tolvenar/Tolvenar.conf")));
#endif
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
