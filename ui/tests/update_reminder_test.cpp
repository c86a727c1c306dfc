// The start-up reminder: the question asked when it is due, the date stored before the
// download page opens on Yes, and nothing asked or opened when it is not due.
#include "ui/update_reminder.h"
#include "settings/clock.h"
#include "settings/reminder_schedule.h"
#include "settings/settings_store.h"
#include "test_support/child_process.h"
#include "test_support/expected_hosts.h"
#include "test_support/message_recorder.h"
#include "test_support/url_recorder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tolvenar {

using namespace tolvenar::testing;

namespace {

const QString kQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");
const QString kDownloadPage =
    QStringLiteral("https://" TEST_PRODUCT_SITE_HOST "/download-Tolvenar.html");
const QDate kToday(2024, 3, 1);

}  // namespace

class UpdateReminderTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<FreshStore> store_;

  private slots:
    void init() {
        store_ = std::make_unique<FreshStore>(kToday);
        QVERIFY(store_->folder().isValid());
    }

    void cleanup() { store_.reset(); }

    // Whether it is due comes from the schedule (settings/tests); here, what each way shows.
    void asksThenOpensOnYes_data() {
        QTest::addColumn<QString>("stored");  // null: nothing stored
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("after");

        const QString today = QStringLiteral("2024-03-01");
        QTest::newRow("first run") << QString() << false << false << today;
        QTest::newRow("14 days ago") << "2024-02-16" << true << false << "2024-02-16";
        QTest::newRow("15 days ago, No") << "2024-02-15" << false << true << today;
        QTest::newRow("15 days ago, Yes") << "2024-02-15" << true << true << today;
        QTest::newRow("15 days ahead, Yes") << "2024-03-16" << true << true << today;
        QTest::newRow("not a date") << "someday" << true << false << "someday";
    }
    void asksThenOpensOnYes() {
        QFETCH(QString, stored);
        QFETCH(bool, answer);
        QFETCH(bool, asks);
        QFETCH(QString, after);
        if (!stored.isNull()) {
            QVERIFY(SettingsStore().write(kDurationKey, stored));
        }
        MessageRecorder messages;
        messages.answer = answer;
        UrlRecorder recorder;
        QString storedWhenPageOpened;
        recorder.onOpen = [&](const QUrl&) {
            storedWhenPageOpened = DurationSeenByAnotherProcess(store_->folder().path());
        };

        RunUpdateReminder();

        QCOMPARE(messages.questions, asks ? QStringList{kQuestion} : QStringList{});
        QVERIFY(messages.shown.isEmpty());
        const bool opens = asks && answer;
        QCOMPARE(recorder.opened.size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(recorder.opened.first().toString(), kDownloadPage);
            QCOMPARE(storedWhenPageOpened, after);
        }
        QCOMPARE(DurationSeenByAnotherProcess(store_->folder().path()), after);
    }

    // A store that cannot be reached is silent: no question, no page.
    void unwritableStoreIsSilent() {
        QFile blocker(store_->folder().filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        SelectStore(blocker.fileName() + QStringLiteral("/store"));
        MessageRecorder messages;
        messages.answer = true;
        UrlRecorder recorder;

        RunUpdateReminder();

        QCOMPARE(messages.questions, QStringList{});
        QCOMPARE(recorder.opened.size(), 0);
    }
};

}  // namespace tolvenar

TOLVENAR_SETTINGS_TEST_MAIN(QApplication, tolvenar::UpdateReminderTest)

#include "update_reminder_test.moc"
