// The store on Windows is the registry: HKEY_CURRENT_USER\Software\<name>\<name>, values under
// the subkey Settings, key and value both in the setting-text transform. Checked from outside
// the program with reg.exe, under an application name of the test's own.
#include "settings/settings_store.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace tolvenar {

namespace {

const QString kName = QStringLiteral("TolvenarRegistryTest");
const QString kKey = QStringLiteral("HKCU\\Software\\TolvenarRegistryTest");

// Runs reg.exe with `arguments`; true when it succeeded.
bool Reg(const QStringList& arguments) {
    QProcess reg;
    reg.start(QStringLiteral("reg.exe"), arguments);
    return reg.waitForFinished(60000) && reg.exitStatus() == QProcess::NormalExit &&
           reg.exitCode() == 0;
}

// The key exported by reg.exe as text (a .reg file is UTF-16 with a byte-order mark).
QString Exported(const QString& key) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("export.reg"));
    if (!Reg({QStringLiteral("export"), key, QDir::toNativeSeparators(file),
              QStringLiteral("/y")})) {
        return {};
    }
    QFile exported(file);
    if (!exported.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = exported.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
}

}  // namespace

class RegistryStoreTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { Reg({QStringLiteral("delete"), kKey, QStringLiteral("/f")}); }
    void cleanup() { Reg({QStringLiteral("delete"), kKey, QStringLiteral("/f")}); }

    void storeIsTheUsersRegistryKey() {
        SettingsStore store(kName);
        QCOMPARE(store.location(),
                 QStringLiteral("\\HKEY_CURRENT_USER\\Software\\TolvenarRegistryTest\\"
                                "TolvenarRegistryTest"));
    }

    // "Duration" and "2024-03-18" in the transform, as the value name and data reg.exe sees.
    void writtenValueIsEncodedInTheRegistry() {
        SettingsStore store(kName);
        QVERIFY(store.write(QStringLiteral("Duration"), QStringLiteral("2024-03-18")));
        const QString exported = Exported(kKey);
        QVERIFY2(exported.contains(QStringLiteral(
                     "[HKEY_CURRENT_USER\\Software\\TolvenarRegistryTest\\TolvenarRegistryTest\\"
                     "Settings]")),
                 qPrintable(exported));
        QVERIFY2(
            exported.contains(QStringLiteral(
                "\"\u2122\u00ca\u00c7\u00b6\u00c9\u00be\u00c4\u00c3\"=\"\u2021\u2026\u2021\u2030"
                "\u201a\u2026\u02c6\u201a\u2020\u008d\"")),
            qPrintable(exported));
    }

    // A value another program put there (an earlier release) is read back decoded.
    void valueWrittenOutsideIsReadDecoded() {
        QVERIFY(
            Reg({QStringLiteral("add"), kKey + QStringLiteral("\\TolvenarRegistryTest\\Settings"),
                 QStringLiteral("/v"),
                 QStringLiteral("\u2122\u00ca\u00c7\u00b6\u00c9\u00be\u00c4\u00c3"),
                 QStringLiteral("/d"),
                 QStringLiteral("\u2021\u2026\u2021\u2030\u201a\u2026\u02c6\u201a\u2020\u008d"),
                 QStringLiteral("/f")}));
        SettingsStore store(kName);
        QCOMPARE(store.read(QStringLiteral("Duration")),
                 std::optional(QStringLiteral("2024-03-18")));
        QCOMPARE(store.read(QStringLiteral("Other")), std::optional(QString()));
    }
};

}  // namespace tolvenar

QTEST_GUILESS_MAIN(tolvenar::RegistryStoreTest)
#include "registry_store_test.moc"
