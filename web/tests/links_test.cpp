#include "web/links.h"
#include "test_support/expected_hosts.h"
#include "test_support/url_recorder.h"
#include "web/page_launcher.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace tolvenar {

using namespace tolvenar::testing;

using LinkOperation = void (*)();

}  // namespace tolvenar

Q_DECLARE_METATYPE(tolvenar::LinkOperation)

namespace tolvenar {

namespace {

// Hosts as configured in the build, independent of the generated header.
const QString kMain = QStringLiteral(TEST_MAIN_SITE_HOST);
const QString kHelp = QStringLiteral(TEST_HELP_SITE_HOST);
const QString kProduct = QStringLiteral(TEST_PRODUCT_SITE_HOST);

// How the child copy of this test opens its secret page: with no handler (the platform tries),
// through the quiet launcher, or through a handler that writes to the program's own streams.
constexpr char kChildMode[] = "--open-child";
constexpr char kWithoutHandler[] = "without-handler";
constexpr char kQuietLauncher[] = "quiet-launcher";
constexpr char kHandlerWrites[] = "handler-writes";
constexpr char kSecretPage[] = "https://example.org/secret-page?taf1=Jane";

struct ChildRun {
    int ExitCode = -1;
    QByteArray Output;  // stderr, then stdout
};

// Runs this test program as a child in `mode`, with `path` as PATH.
ChildRun RunChild(const char* mode, const QString& path,
                  const QProcessEnvironment& extra = QProcessEnvironment()) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), path);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& key : extra.keys()) {
        environment.insert(key, extra.value(key));
    }
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildMode), QString::fromLatin1(mode)});
    if (!child.waitForFinished(60000)) {
        return {};
    }
    return {child.exitCode(), child.readAllStandardError() + child.readAllStandardOutput()};
}

}  // namespace

class LinksTest : public QObject {
    Q_OBJECT
  private slots:
    void eachLinkOpensItsPage_data() {
        QTest::addColumn<LinkOperation>("operation");
        QTest::addColumn<QString>("address");
        QTest::newRow("home site") << &OpenHomeSite << "https://" + kMain;
        QTest::newRow("software catalogue")
            << &OpenSoftwareCataloguePage << "https://" + kMain + "/Orlentasoftwares";
        QTest::newRow("donation") << &OpenDonationPage << "https://" + kHelp + "/donate.html";
        QTest::newRow("full branding")
            << &OpenFullBrandingPage << "https://" + kHelp + "/fully-branded.html";
        QTest::newRow("co-branding")
            << &OpenCoBrandingPage << "https://" + kHelp + "/co-brand.html";
        QTest::newRow("online help")
            << &OpenOnlineHelpPage << "https://" + kProduct + "/Tolvenar-help.html";
        QTest::newRow("download") << &OpenDownloadPage
                                  << "https://" + kProduct + "/download-Tolvenar.html";
    }
    void eachLinkOpensItsPage() {
        QFETCH(LinkOperation, operation);
        QFETCH(QString, address);
        UrlRecorder recorder;
        operation();
        operation();
        // Every call opens the page again; nothing is remembered between calls.
        QCOMPARE(recorder.opened.size(), 2);
        for (const QUrl& url : recorder.opened) {
            QCOMPARE(url.toString(QUrl::FullyEncoded), address);
        }
    }

    void addressesForTheReferral() {
        QCOMPARE(MainSiteHost(), kMain);
        QCOMPARE(ProductSiteFrontPage(), "https://" + kProduct + "/");
    }

    void addressIsPassedAsUtf8PercentEncoded_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("letters outside ASCII")
            << QStringLiteral("https://example.org/r?taf1=J\u00f6rg&taf2=\u0141ukasz")
            << QByteArray("https://example.org/r?taf1=J%C3%B6rg&taf2=%C5%81ukasz");
        QTest::newRow("space and euro")
            << QStringLiteral("https://example.org/r?taf1=Anna Maria&taf3=5\u20ac")
            << QByteArray("https://example.org/r?taf1=Anna%20Maria&taf3=5%E2%82%AC");
        QTest::newRow("escapes already in the text are kept")
            << QStringLiteral("https://example.org/r?taf4=a%40b.org")
            << QByteArray("https://example.org/r?taf4=a%40b.org");
    }
    void addressIsPassedAsUtf8PercentEncoded() {
        QFETCH(QString, address);
        QFETCH(QByteArray, encoded);
        UrlRecorder recorder;
        OpenWebPage(address);
        QCOMPARE(recorder.opened.size(), 1);
        QVERIFY(recorder.opened.first().isValid());
        QCOMPARE(recorder.opened.first().toEncoded(), encoded);
    }

#ifdef Q_OS_WIN
    // With no handler of ours, Windows' shell gets the address and starts what the registry
    // names for its scheme: here a scheme of the test's own, whose command records its
    // argument, so no browser starts.
    void shellReceivesTheAddress() {
        if (QGuiApplication::platformName() != QLatin1String("windows")) {
            QSKIP("only Windows' own platform hands addresses to the shell");
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString opened =
            QDir::toNativeSeparators(folder.filePath(QStringLiteral("opened.txt")));
        // The merged classes key: a user's own where Windows keeps them per user.
        const QString key = QStringLiteral("HKCR\\tolvenar-test");
        const auto reg = [](const QStringList& arguments) {
            QProcess process;
            process.start(QStringLiteral("reg.exe"), arguments);
            return process.waitForFinished(60000) && process.exitCode() == 0;
        };
        QVERIFY(
            reg({QStringLiteral("add"), key, QStringLiteral("/v"), QStringLiteral("URL Protocol"),
                 QStringLiteral("/d"), QString(), QStringLiteral("/f")}));
        QVERIFY(
            reg({QStringLiteral("add"), key + QStringLiteral("\\shell\\open\\command"),
                 QStringLiteral("/ve"), QStringLiteral("/d"),
                 QStringLiteral("cmd.exe /c echo %1> \"") + opened + u'"', QStringLiteral("/f")}));
        OpenWebPage(QStringLiteral("tolvenar-test://example.org/r?taf1=J\u00f6rg"));
        // The shell starts the command on its own; it may finish a little later.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(opened).size() > 0, 30000);
        reg({QStringLiteral("delete"), key, QStringLiteral("/f")});
        QFile record(opened);
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll().trimmed(),
                 QByteArray("tolvenar-test://example.org/r?taf1=J%C3%B6rg"));
    }
#else
    // Without a handler the platform tries to launch a browser; whatever fails, the address
    // must not reach stderr.
    void failedLaunchPrintsNoAddress() {
        for (const char* mode : {kWithoutHandler, kQuietLauncher}) {
            const ChildRun run = RunChild(mode, QStringLiteral("/nonexistent"));
            QCOMPARE(run.ExitCode, 0);
            QVERIFY2(!run.Output.contains("secret-page"), run.Output.constData());
            QVERIFY2(run.Output.contains("launched"), run.Output.constData());
        }
    }

    // The quiet launcher starts xdg-open with the address; what the opener prints goes to the
    // null device, not into the program's output.
    void quietLauncherStartsTheOpenerWithoutItsOutput() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString opened = folder.filePath(QStringLiteral("opened.txt"));
        QFile opener(folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(
            "#!/bin/sh\n"
            "echo \"opening $*\"\n"
            "echo \"cannot open $*\" >&2\n"
            "printf '%s\\n' \"$*\" >>\"$OPENED_FILE\"\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("OPENED_FILE"), opened);

        const ChildRun run =
            RunChild(kQuietLauncher, folder.path() + QStringLiteral(":/usr/bin:/bin"), extra);
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(run.Output.contains("launched"), run.Output.constData());
        QVERIFY2(!run.Output.contains("secret-page"), run.Output.constData());
        // The opener runs detached; it may finish after the child has ended.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(opened).size() > 0, 20000);
        QFile record(opened);
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll(), QByteArray(kSecretPage) + "\n");
    }

#endif

    // While a page opens, the program's own stdout and stderr keep working.
    void openingLeavesTheProgramsStreamsAlone() {
#ifdef Q_OS_WIN
        // Windows finds the child's DLLs through PATH.
        const ChildRun run = RunChild(kHandlerWrites, qEnvironmentVariable("PATH"));
#else
        const ChildRun run = RunChild(kHandlerWrites, QStringLiteral("/nonexistent"));
#endif
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(run.Output.contains("error written while opening"), run.Output.constData());
        QVERIFY2(run.Output.contains("output written while opening"), run.Output.constData());
    }
};

}  // namespace tolvenar

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], tolvenar::kChildMode) == 0) {
        using namespace tolvenar;
        UrlRecorder* writer = nullptr;
        if (qstrcmp(argv[2], kQuietLauncher) == 0) {
            InstallQuietPageLauncher();
        } else if (qstrcmp(argv[2], kHandlerWrites) == 0) {
            writer = new UrlRecorder;
            writer->onOpen = [](const QUrl&) {
                fputs("error written while opening\n", stderr);
                fputs("output written while opening\n", stdout);
                fflush(nullptr);
            };
        }
        OpenWebPage(QString::fromLatin1(kSecretPage));
        delete writer;
        fputs("launched\n", stdout);
        return 0;
    }
    tolvenar::LinksTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "links_test.moc"
