#include "web/links.h"
#include "web/tests/url_recorder.h"

#include <QProcess>
#include <QtTest>

namespace tolvenar {

using LinkOperation = void (*)();

}  // namespace tolvenar

Q_DECLARE_METATYPE(tolvenar::LinkOperation)

namespace tolvenar {

namespace {

// Hosts as configured in the build, independent of the generated header.
const QString kMain = QStringLiteral(TEST_MAIN_SITE_HOST);
const QString kHelp = QStringLiteral(TEST_HELP_SITE_HOST);
const QString kProduct = QStringLiteral(TEST_PRODUCT_SITE_HOST);

constexpr char kChildMode[] = "--open-without-handler";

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

    // Without a handler the platform tries to launch a browser; whatever fails, the address
    // must not reach stderr.
    void failedLaunchPrintsNoAddress() {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/nonexistent"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildMode)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QByteArray output = child.readAllStandardError() + child.readAllStandardOutput();
        QVERIFY2(!output.contains("secret-page"), output.constData());
        QVERIFY2(output.contains("launched"), output.constData());
    }
};

}  // namespace tolvenar

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], tolvenar::kChildMode) == 0) {
        tolvenar::OpenWebPage(QStringLiteral("https://example.org/secret-page?taf1=Jane"));
        fputs("launched\n", stdout);
        return 0;
    }
    tolvenar::LinksTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "links_test.moc"
