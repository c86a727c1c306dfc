#include "ui/update_reminder.h"
#include "settings/clock.h"
#include "settings/reminder_schedule.h"
#include "settings/setting_text.h"
#include "settings/settings_store.h"
#include "test_support/url_recorder.h"
#include "ui/kit/message_boxes.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace tolvenar {

using namespace tolvenar::testing;

namespace {

const QString kQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");
const QString kDownloadPage =
    QStringLiteral("https://" TEST_PRODUCT_SITE_HOST "/download-Tolvenar.html");
const QDate kToday(2024, 3, 1);

// Child modes: the test binary run again, so a check sees the store as saved on disk.
constexpr char kReadMode[] = "--read-duration";   // <folder or ->
constexpr char kRemindMode[] = "--run-reminder";  // <folder or -> <today yyyy-MM-dd>
// The reminder run under the program's own name, as the program sets it at start-up.
constexpr char kProgramRemindMode[] = "--run-reminder-as-program";  // <folder> <today>
const QString kNativeStore = QStringLiteral("-");

struct ChildResult {
    bool finished = false;
    QString output;
};

ChildResult RunChild(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess child;
    QProcessEnvironment offscreen = environment;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(offscreen);
    child.start(program, arguments);
    ChildResult result;
    result.finished = child.waitForFinished(60000) && child.exitCode() == 0;
    // Windows' C library ends the child's lines with CR LF.
    result.output = QString::fromUtf8(child.readAllStandardOutput())
                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

// The decoded "Duration" as another process reads it from `folder`.
QString DurationSeenByAnotherProcess(const QString& folder) {
    const ChildResult child =
        RunChild(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kReadMode), folder});
    return child.finished ? child.output : QStringLiteral("<child failed>");
}

void SelectStore(const QString& folder) {
    settingsFolderOverride() = folder == kNativeStore ? QString() : folder;
}

int RunChildMode(int argc, char** argv) {
    const QString mode = QString::fromLocal8Bit(argv[1]);
    SelectStore(QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String(kProgramRemindMode)) {
        QCoreApplication::setApplicationName(ProgramName());
    }
    if (mode != QLatin1String(kReadMode) && argc > 3) {
        const QDate today = QDate::fromString(QString::fromLocal8Bit(argv[3]), Qt::ISODate);
        todaySource() = [today] { return today; };
        int asked = 0;
        messageBoxes().askYesNo = [&asked](const QString&) {
            ++asked;
            return false;
        };
        RunUpdateReminder();
        printf("asked=%d\n", asked);
    }
    const std::optional<QString> value = SettingsStore().read(kDurationKey);
    printf("%s", value ? qPrintable(*value) : "<unreadable>");
    return 0;
}

}  // namespace

class UpdateReminderTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<QTemporaryDir> folder_;
    QStringList questions_;
    bool answer_ = false;

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        SelectStore(folder_->path());
        todaySource() = [] { return kToday; };
        questions_.clear();
        messageBoxes().askYesNo = [this](const QString& text) {
            questions_.append(text);
            return answer_;
        };
    }

    void reminderPaths_data() {
        QTest::addColumn<QString>("stored");  // null: nothing stored
        QTest::addColumn<bool>("storedByHand");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("after");

        const QString today = QStringLiteral("2024-03-01");
        QTest::newRow("first run") << QString() << false << false << false << today;
        QTest::newRow("14 days ago") << "2024-02-16" << false << true << false << "2024-02-16";
        QTest::newRow("14 days ahead") << "2024-03-15" << false << true << false << "2024-03-15";
        QTest::newRow("15 days ago, No") << "2024-02-15" << false << false << true << today;
        QTest::newRow("15 days ahead, No") << "2024-03-16" << false << false << true << today;
        QTest::newRow("15 days ago, Yes") << "2024-02-15" << false << true << true << today;
        QTest::newRow("15 days ahead, Yes") << "2024-03-16" << false << true << true << today;
        QTest::newRow("years ago, Yes") << "2019-07-04" << false << true << true << today;
        QTest::newRow("not a date") << "someday" << false << true << false << "someday";
        // Digits and separators written without the transform decode to nothing: a first run.
        QTest::newRow("date written by hand") << "2024-01-01" << true << true << false << today;
    }
    void reminderPaths() {
        QFETCH(QString, stored);
        QFETCH(bool, storedByHand);
        QFETCH(bool, answer);
        QFETCH(bool, asks);
        QFETCH(QString, after);
        if (storedByHand) {
            QSettings raw(SettingsStore().location(), QSettings::IniFormat);
            raw.setValue("Settings/" + EncodeSettingText(kDurationKey), stored);
            raw.sync();
            QCOMPARE(raw.status(), QSettings::NoError);
        } else if (!stored.isNull()) {
            QVERIFY(SettingsStore().write(kDurationKey, stored));
        }
        answer_ = answer;
        UrlRecorder recorder;
        QString storedWhenPageOpened;
        recorder.onOpen = [&](const QUrl&) {
            storedWhenPageOpened = DurationSeenByAnotherProcess(folder_->path());
        };

        RunUpdateReminder();

        QCOMPARE(questions_, asks ? QStringList{kQuestion} : QStringList{});
        const bool opens = asks && answer;
        QCOMPARE(recorder.opened.size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(recorder.opened.first().toString(), kDownloadPage);
            QCOMPARE(storedWhenPageOpened, after);
        }
        QCOMPARE(DurationSeenByAnotherProcess(folder_->path()), after);
    }

#ifndef Q_OS_WIN
    // A date kept in the user's regional short format is read in the format of the user's
    // locale, which the program takes from the environment (LC_ALL) at start: the reminder
    // runs in a child process under the named locale. The question is answered No. (Windows
    // takes the regional format from the user's settings, not from the environment.)
    void regionalDateIsReadInTheUsersFormat_data() {
        QTest::addColumn<QString>("writtenIn");  // locale whose short format wrote the date
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("readIn");  // the user's locale when the program starts
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("keeps");  // the date stays; otherwise today replaces it

        // C: "d MMM yyyy"; en_GB: "dd/MM/yyyy".
        QTest::newRow("C, 10 days ago") << "C" << 10 << "C.UTF-8" << false << true;
        QTest::newRow("C, 20 days ago") << "C" << 20 << "C.UTF-8" << true << false;
        QTest::newRow("en_GB, 10 days ago") << "en_GB" << 10 << "en_GB.UTF-8" << false << true;
        QTest::newRow("en_GB, 20 days ago") << "en_GB" << 20 << "en_GB.UTF-8" << true << false;
        // en_US: "M/d/yy", whose two-digit year means this century, not 1924.
        QTest::newRow("en_US, 10 days ago") << "en_US" << 10 << "en_US.UTF-8" << false << true;
        QTest::newRow("en_US, 20 days ago") << "en_US" << 20 << "en_US.UTF-8" << true << false;
        // Another format than the user's cannot be read: silence, and the text stays.
        QTest::newRow("en_GB date, C user") << "en_GB" << 20 << "C.UTF-8" << false << true;
        QTest::newRow("C date, en_GB user") << "C" << 20 << "en_GB.UTF-8" << false << true;
    }
    void regionalDateIsReadInTheUsersFormat() {
        QFETCH(QString, writtenIn);
        QFETCH(int, daysAgo);
        QFETCH(QString, readIn);
        QFETCH(bool, asks);
        QFETCH(bool, keeps);
        const QString stored =
            QLocale(writtenIn).toString(kToday.addDays(-daysAgo), QLocale::ShortFormat);
        QVERIFY2(!QDate::fromString(stored, Qt::ISODate).isValid(), qPrintable(stored));
        QVERIFY(SettingsStore().write(kDurationKey, stored));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("LC_ALL"), readIn);
        const ChildResult child = RunChild(
            QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(kRemindMode), folder_->path(), "2024-03-01"}, environment);
        QVERIFY(child.finished);
        QCOMPARE(child.output, QStringLiteral("asked=%1\n%2")
                                   .arg(asks ? 1 : 0)
                                   .arg(keeps ? stored : QStringLiteral("2024-03-01")));
    }
#endif

    // A settings file of random bytes holds no date: a silent first run, start-up goes on.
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
        answer_ = true;
        UrlRecorder recorder;

        RunUpdateReminder();

        QCOMPARE(questions_, QStringList{});
        QCOMPARE(recorder.opened.size(), 0);
        QCOMPARE(DurationSeenByAnotherProcess(folder_->path()), QStringLiteral("2024-03-01"));
    }

    // A store folder that cannot be created, because a plain file stands in its way.
    void unwritableStoreIsSilent() {
        QFile blocker(folder_->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        SelectStore(blocker.fileName() + QStringLiteral("/store"));
        UrlRecorder recorder;

        RunUpdateReminder();

        QCOMPARE(questions_, QStringList{});
        QCOMPARE(recorder.opened.size(), 0);
        QVERIFY(!SettingsStore().write(kDurationKey, QStringLiteral("2024-03-01")));
    }

    // The real per-user store of the platform, in a private configuration folder.
    void nativeStoreKeepsTheDateForTheNextStart() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_->path());
        const QString self = QCoreApplication::applicationFilePath();
        const QString name = QFileInfo(self).completeBaseName();
#ifdef Q_OS_WIN
        // The registry outlives the test's folder: the test starts from an empty key.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, name, name).clear();
#endif
        const ChildResult first = RunChild(
            self, {QString::fromLatin1(kRemindMode), kNativeStore, "2024-03-01"}, environment);
        QVERIFY(first.finished);
        QCOMPARE(first.output, QStringLiteral("asked=0\n2024-03-01"));
        const ChildResult later = RunChild(
            self, {QString::fromLatin1(kRemindMode), kNativeStore, "2024-03-20"}, environment);
        QVERIFY(later.finished);
        QCOMPARE(later.output, QStringLiteral("asked=1\n2024-03-20"));
        const QString file = folder_->path() + '/' + name + '/' + name + ".conf";
#ifdef Q_OS_WIN
        // Windows keeps it in the registry under the program's name, and writes no file.
        QSettings registry(QSettings::NativeFormat, QSettings::UserScope, name, name);
        const QString stored =
            registry.value("Settings/" + EncodeSettingText(kDurationKey)).toString();
        registry.clear();
        QCOMPARE(stored, EncodeSettingText(QStringLiteral("2024-03-20")));
        QVERIFY(!QFile::exists(file));
#else
        QVERIFY(QFile::exists(file));
#endif
    }

    // A store named "Tolvenar", as the program file was once called, is the one the program
    // reads whatever its file is called (the command is "tolvenar"); no store of another name
    // appears beside it.
    void storeOfEarlierReleasesIsRead_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("lower-case command") << QStringLiteral("tolvenar");
        QTest::newRow("earlier file name") << QStringLiteral("Tolvenar");
        QTest::newRow("renamed copy") << QStringLiteral("Tolvenar Copy");
    }
    void storeOfEarlierReleasesIsRead() {
        QFETCH(QString, fileName);
        QSettings earlier(folder_->filePath(QStringLiteral("Tolvenar/Tolvenar.conf")),
                          QSettings::IniFormat);
        earlier.setValue("Settings/" + EncodeSettingText(kDurationKey),
                         EncodeSettingText(QStringLiteral("2024-02-20")));
        earlier.sync();
        QCOMPARE(earlier.status(), QSettings::NoError);
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("bin")));
        const QString program = folder_->filePath(QStringLiteral("bin/") + fileName);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));

        const ChildResult child = RunChild(
            program, {QString::fromLatin1(kProgramRemindMode), folder_->path(), "2024-03-01"});

        // Ten days after the stored date: no question, and the date is kept (a store not found
        // would have been a first run, storing 2024-03-01).
        QVERIFY(child.finished);
        QCOMPARE(child.output, QStringLiteral("asked=0\n2024-02-20"));
        QStringList folders = QDir(folder_->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        folders.sort(Qt::CaseSensitive);
        QCOMPARE(folders, (QStringList{QStringLiteral("Tolvenar"), QStringLiteral("bin")}));
    }
};

}  // namespace tolvenar

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 2 && (qstrcmp(argv[1], tolvenar::kReadMode) == 0 ||
                     qstrcmp(argv[1], tolvenar::kRemindMode) == 0 ||
                     qstrcmp(argv[1], tolvenar::kProgramRemindMode) == 0)) {
        return tolvenar::RunChildMode(argc, argv);
    }
    tolvenar::UpdateReminderTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "update_reminder_test.moc"
