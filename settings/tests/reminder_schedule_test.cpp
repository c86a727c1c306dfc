// The reminder schedule: when the update question is due, and the date it keeps in the store.
#include "settings/reminder_schedule.h"
#include "settings/clock.h"
#include "settings/setting_text.h"
#include "settings/settings_store.h"
#include "test_support/child_process.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tolvenar {

using namespace tolvenar::testing;

namespace {

const QDate kToday(2024, 3, 1);

}  // namespace

class ReminderScheduleTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<FreshStore> store_;

  private slots:
    void init() {
        store_ = std::make_unique<FreshStore>(kToday);
        QVERIFY(store_->folder().isValid());
    }

    void cleanup() { store_.reset(); }

    void dueAfterFifteenDays_data() {
        QTest::addColumn<QString>("stored");  // null: nothing stored
        QTest::addColumn<bool>("storedByHand");
        QTest::addColumn<bool>("due");
        QTest::addColumn<QString>("after");

        const QString today = QStringLiteral("2024-03-01");
        QTest::newRow("first run") << QString() << false << false << today;
        QTest::newRow("14 days ago") << "2024-02-16" << false << false << "2024-02-16";
        QTest::newRow("14 days ahead") << "2024-03-15" << false << false << "2024-03-15";
        QTest::newRow("15 days ago") << "2024-02-15" << false << true << today;
        QTest::newRow("15 days ahead") << "2024-03-16" << false << true << today;
        QTest::newRow("years ago") << "2019-07-04" << false << true << today;
        QTest::newRow("not a date") << "someday" << false << false << "someday";
        // Digits and separators written without the transform decode to nothing: a first run.
        QTest::newRow("date written by hand") << "2024-01-01" << true << false << today;
    }
    void dueAfterFifteenDays() {
        QFETCH(QString, stored);
        QFETCH(bool, storedByHand);
        QFETCH(bool, due);
        QFETCH(QString, after);
        if (storedByHand) {
            QSettings raw(SettingsStore().location(), QSettings::IniFormat);
            raw.setValue("Settings/" + EncodeSettingText(kDurationKey), stored);
            raw.sync();
            QCOMPARE(raw.status(), QSettings::NoError);
        } else if (!stored.isNull()) {
            QVERIFY(SettingsStore().write(kDurationKey, stored));
        }

        QCOMPARE(CheckAndRecordReminder(), due);

        QCOMPARE(DurationSeenByAnotherProcess(store_->folder().path()), after);
    }

#ifndef Q_OS_WIN
    // A date kept in the user's regional short format is read in the format of the user's
    // locale, which the program takes from the environment (LC_ALL) at start: the schedule
    // runs in a child process under the named locale. (Windows takes the regional format from
    // the user's settings, not from the environment.)
    void regionalDateIsReadInTheUsersFormat_data() {
        QTest::addColumn<QString>("stored");  // a date as the user's short format wrote it
        QTest::addColumn<QString>("readIn");  // the user's locale when the program starts
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("keeps");  // the date stays; otherwise today replaces it

        // Today is 1 March 2024: 20 February is 10 days ago, 10 February 20 days ago.
        // C: "d MMM yyyy"; en_GB: "dd/MM/yyyy".
        QTest::newRow("C, 10 days ago") << "20 Feb 2024"
                                        << "C.UTF-8" << false << true;
        QTest::newRow("C, 20 days ago") << "10 Feb 2024"
                                        << "C.UTF-8" << true << false;
        QTest::newRow("en_GB, 10 days ago") << "20/02/2024"
                                            << "en_GB.UTF-8" << false << true;
        QTest::newRow("en_GB, 20 days ago") << "10/02/2024"
                                            << "en_GB.UTF-8" << true << false;
        // en_US: "M/d/yy", whose two-digit year means this century, not 1924.
        QTest::newRow("en_US, 10 days ago") << "2/20/24"
                                            << "en_US.UTF-8" << false << true;
        QTest::newRow("en_US, 20 days ago") << "2/10/24"
                                            << "en_US.UTF-8" << true << false;
        // Another format than the user's cannot be read: not due, and the text stays.
        QTest::newRow("en_GB date, C user") << "10/02/2024"
                                            << "C.UTF-8" << false << true;
        QTest::newRow("C date, en_GB user") << "10 Feb 2024"
                                            << "en_GB.UTF-8" << false << true;
    }
    void regionalDateIsReadInTheUsersFormat() {
        QFETCH(QString, stored);
        QFETCH(QString, readIn);
        QFETCH(bool, due);
        QFETCH(bool, keeps);
        QVERIFY2(!QDate::fromString(stored, Qt::ISODate).isValid(), qPrintable(stored));
        QVERIFY(SettingsStore().write(kDurationKey, stored));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("LC_ALL"), readIn);
        const ChildResult child = RunChild(
            QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(kCheckReminderMode), store_->folder().path(), "2024-03-01"},
            environment);
        QVERIFY2(child.Finished, qPrintable(child.Failure));
        QCOMPARE(child.Output, QStringLiteral("due=%1\n%2")
                                   .arg(due ? 1 : 0)
                                   .arg(keeps ? stored : QStringLiteral("2024-03-01")));
    }
#endif

    // A settings file of random bytes holds no date: a silent first run that stores today.
    void corruptSettingsFileIsAFirstRun() {
        QByteArray noise(4096, '\0');
        QRandomGenerator random(20240301);
        for (char& byte : noise) {
            byte = static_cast<char>(random.bounded(256));
        }
        const QString location = SettingsStore().location();
        QVERIFY(QDir().mkpath(QFileInfo(location).path()));
        QFile file(location);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(noise);
        file.close();

        QVERIFY(!CheckAndRecordReminder());

        QCOMPARE(DurationSeenByAnotherProcess(store_->folder().path()),
                 QStringLiteral("2024-03-01"));
    }

    // A store folder that cannot be created, because a plain file stands in its way.
    void unwritableStoreIsNeverDue() {
        QFile blocker(store_->folder().filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        SelectStore(blocker.fileName() + QStringLiteral("/store"));

        QVERIFY(!CheckAndRecordReminder());

        QVERIFY(!SettingsStore().write(kDurationKey, QStringLiteral("2024-03-01")));
    }
};

}  // namespace tolvenar

TOLVENAR_SETTINGS_TEST_MAIN(QCoreApplication, tolvenar::ReminderScheduleTest)

#include "reminder_schedule_test.moc"
