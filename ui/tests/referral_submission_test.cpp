// Submitting a referral: the first refusal shown as an error and nothing opened, or the
// referral page opened at exactly the request's address and nothing shown.
#include "ui/referral_submission.h"
#include "test_support/message_recorder.h"
#include "test_support/url_recorder.h"

#include <QtTest>

namespace tolvenar {

using namespace tolvenar::testing;

class ReferralSubmissionTest : public QObject {
    Q_OBJECT
  private slots:
    void submitShowsRefusalOrOpensPage_data() {
        QTest::addColumn<QStringList>("fields");  // name, email, message, friend, friend email
        QTest::addColumn<QString>("message");     // empty: the page opens

        const QString valid = QStringLiteral("ann@example.org");
        const QString friendValid = QStringLiteral("bob@example.net");
        QTest::newRow("address check") << QStringList{"Ann", valid, "Hi", "Bob", valid}
                                       << "Please Enter Distinct Email Addresses";
        QTest::newRow("field check")
            << QStringList{"", valid, "Hi", "Bob", friendValid} << "Please Enter Your Name";
        QTest::newRow("too long") << QStringList{"Ann", valid, QString(1 << 20, QLatin1Char('m')),
                                                 "Bob", friendValid}
                                  << "Your Referral Is Too Long To Send";
        QTest::newRow("sent") << QStringList{"Ann", valid, "A & B = C #1", "Bob", friendValid}
                              << QString();
    }
    void submitShowsRefusalOrOpensPage() {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        const ReferralRequest request =
            MakeReferralRequest(fields[0], fields[1], fields[2], fields[3], fields[4]);
        MessageRecorder messages;
        UrlRecorder urls;

        SubmitReferral(request);

        if (!message.isEmpty()) {
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown[0].Text, message);
            QVERIFY(messages.shown[0].Icon == MessageIcon::Error);
            QVERIFY(urls.opened.isEmpty());
            return;
        }
        QCOMPARE(messages.shown.size(), 0);
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(urls.opened[0].toEncoded(), ReferralAddress(request).toLatin1());
    }
};

}  // namespace tolvenar

QTEST_MAIN(tolvenar::ReferralSubmissionTest)
#include "referral_submission_test.moc"
