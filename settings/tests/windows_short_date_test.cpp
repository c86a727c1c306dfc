// The reminder under Windows' regional formats: the user's short date format is set in the
// registry (HKCU\Control Panel\International, sShortDate) and the schedule runs in a new
// process, which reads the format at start. The value that was there comes back after each case.
#include "settings/reminder_schedule.h"
#include "settings/settings_store.h"
#include "test_support/child_process.h"
#include "test_support/windows_registry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tolvenar {

using namespace tolvenar::testing;

namespace {

const QString kInternational = QStringLiteral("HKCU\\Control Panel\\International");
const QString kShortDate = QStringLiteral("sShortDate");

bool SetShortDate(const QString& format) {
    return testing::SetRegistryValue(kInternational, kShortDate, QStringLiteral("REG_SZ"), format);
}

// The short date format in the registry now; nothing when the value is absent.
std::optional<QString> ShortDateInRegistry() {
    return testing::RegistryValue(kInternational, kShortDate);
}

// Today in every case: 1 March 2024. 15 February is 15 days before it, 16 February 14 days.
const QString kToday = QStringLiteral("2024-03-01");

}  // namespace

class WindowsShortDateTest : public QObject {
    Q_OBJECT
  private:
    std::optional<QString> original_;  // the user's sShortDate before the test
    std::unique_ptr<FreshStore> store_;

  private slots:
    void initTestCase() {
        original_ = ShortDateInRegistry();
        QVERIFY2(original_, "no sShortDate in HKCU\\Control Panel\\International");
    }
    void init() {
        store_ = std::make_unique<FreshStore>(QDate(2024, 3, 1));
        QVERIFY(store_->folder().isValid());
    }
    void cleanup() {
        store_.reset();
        QVERIFY(SetShortDate(*original_));
    }
    void cleanupTestCase() { QCOMPARE(ShortDateInRegistry(), original_); }

    // A new process's system locale follows the registry: its short format, and a date as
    // Windows writes it in that format.
    void systemLocaleFollowsTheRegistry_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fifteenthOfFebruary");
        QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy"
                                    << "15.02.2024";
        QTest::newRow("yyyy/MM/dd") << "yyyy/MM/dd"
                                    << "2024/02/15";
        QTest::newRow("M/d/yyyy") << "M/d/yyyy"
                                  << "2/15/2024";
        QTest::newRow("d/M/yy") << "d/M/yy"
                                << "15/2/24";
    }
    void systemLocaleFollowsTheRegistry() {
        QFETCH(QString, format);
        QFETCH(QString, fifteenthOfFebruary);
        QVERIFY(SetShortDate(format));
        QCOMPARE(ShortDateInRegistry(), std::optional(format));
        const ChildResult child = RunChild(QCoreApplication::applicationFilePath(),
                                           {QString::fromLatin1(kShortDateMode)});
        QVERIFY2(child.Finished, qPrintable(child.Failure));
        QCOMPARE(child.Output, format + u'\n' + fifteenthOfFebruary);
    }

    // In each format: the date the program writes (yyyy-MM-dd) and a date an earlier release
    // wrote in the short format are due at 15 days and not at 14; a due reminder stores today;
    // a date that cannot be read (not a date, or another format's date) stays and is not due.
    void reminderReadsDatesUnderTheFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("due");

        struct Format {
            const char* Format;
            const char* FifteenDaysAgo;
            const char* FourteenDaysAgo;
            const char* AnotherFormat;  // a date this format cannot read
        };
        const Format formats[] = {
            {"dd.MM.yyyy", "15.02.2024", "16.02.2024", "2/15/2024"},
            {"yyyy/MM/dd", "2024/02/15", "2024/02/16", "15.02.2024"},
            {"M/d/yyyy", "2/15/2024", "2/16/2024", "15.02.2024"},
            {"d/M/yy", "15/2/24", "16/2/24", "2/15/24"},
        };
        for (const Format& f : formats) {
            const QString format = QString::fromLatin1(f.Format);
            const auto row = [&](const char* name, const char* stored, bool due) {
                QTest::addRow("%s, %s", f.Format, name)
                    << format << QString::fromLatin1(stored) << due;
            };
            row("ours, 15 days ago", "2024-02-15", true);
            row("ours, 14 days ago", "2024-02-16", false);
            row("short, 15 days ago", f.FifteenDaysAgo, true);
            row("short, 14 days ago", f.FourteenDaysAgo, false);
            row("not a date", "someday", false);
            row("another format", f.AnotherFormat, false);
        }
    }
    void reminderReadsDatesUnderTheFormat() {
        QFETCH(QString, format);
        QFETCH(QString, stored);
        QFETCH(bool, due);
        QVERIFY(SetShortDate(format));
        QVERIFY(SettingsStore().write(kDurationKey, stored));

        const ChildResult child =
            RunChild(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kCheckReminderMode), store_->folder().path(), kToday});
        QVERIFY2(child.Finished, qPrintable(child.Failure));
        QCOMPARE(child.Output,
                 QStringLiteral("due=%1\n%2").arg(due ? 1 : 0).arg(due ? kToday : stored));
    }
};

}  // namespace tolvenar

TOLVENAR_SETTINGS_TEST_MAIN(QCoreApplication, tolvenar::WindowsShortDateTest)

#include "windows_short_date_test.moc"
