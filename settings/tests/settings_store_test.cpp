// The per-user settings store: where it lives on each platform and under which name.
#include "settings/settings_store.h"
#include "settings/reminder_schedule.h"
#include "settings/setting_text.h"
#include "test_support/child_process.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tolvenar {

using namespace tolvenar::testing;

class SettingsStoreTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<QTemporaryDir> folder_;

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        SelectStore(folder_->path());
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
        const ChildResult first =
            RunChild(self, {QString::fromLatin1(kCheckReminderMode), kNativeStore, "2024-03-01"},
                     environment);
        QVERIFY2(first.Finished, qPrintable(first.Failure));
        QCOMPARE(first.Output, QStringLiteral("due=0\n2024-03-01"));
        const ChildResult later =
            RunChild(self, {QString::fromLatin1(kCheckReminderMode), kNativeStore, "2024-03-20"},
                     environment);
        QVERIFY2(later.Finished, qPrintable(later.Failure));
        QCOMPARE(later.Output, QStringLiteral("due=1\n2024-03-20"));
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
            program,
            {QString::fromLatin1(kCheckReminderAsProgramMode), folder_->path(), "2024-03-01"});

        // Ten days after the stored date: not due, and the date is kept (a store not found
        // would have been a first run, storing 2024-03-01).
        QVERIFY2(child.Finished, qPrintable(child.Failure));
        QCOMPARE(child.Output, QStringLiteral("due=0\n2024-02-20"));
        QStringList folders = QDir(folder_->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        folders.sort(Qt::CaseSensitive);
        QCOMPARE(folders, (QStringList{QStringLiteral("Tolvenar"), QStringLiteral("bin")}));
    }
};

}  // namespace tolvenar

TOLVENAR_SETTINGS_TEST_MAIN(QCoreApplication, tolvenar::SettingsStoreTest)

#include "settings_store_test.moc"
