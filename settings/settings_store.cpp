#include "settings/settings_store.h"

#include "settings/program_identity.h"
#include "settings/setting_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tolvenar {

namespace {

const QString kSection = QStringLiteral("Settings");

// The folder set by SetSettingsFolder; empty for the platform's store.
QString& SettingsFolder() {
    static QString folder;
    return folder;
}

QString SectionKey(const QString& key) {
    return kSection + u'/' + EncodeSettingText(key);
}

// The settings file of an application name: <folder>/<name>/<name>.conf, the per-user layout
// Qt uses on Unix. Named outright, so that Qt reads no fallback files beside it.
QString SettingsFilePath(const QString& applicationName) {
    QString folder = SettingsFolder();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    return folder + u'/' + applicationName + u'/' + applicationName + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> OpenSettings(const QString& applicationName) {
#ifdef Q_OS_WIN
    if (SettingsFolder().isEmpty()) {
        // The organisation is the application itself: one registry key per program file name.
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           applicationName, applicationName);
    }
#endif
    const QFileInfo file(SettingsFilePath(applicationName));
    // Only a regular file (or none yet) is a store: opening a named pipe or a device would
    // block start-up, and a folder cannot be read or written as one.
    if (file.exists() && !file.isFile()) {
        return nullptr;
    }
    return std::make_unique<QSettings>(file.filePath(), QSettings::IniFormat);
}

}  // namespace

void SetSettingsFolder(const QString& folder) {
    SettingsFolder() = folder;
}

QString ProgramName() {
    return QString::fromLatin1(program_identity::kName);
}

QString ApplicationName() {
    return QCoreApplication::applicationName();
}

SettingsStore::SettingsStore(const QString& applicationName)
    : settings_(OpenSettings(applicationName)), location_(SettingsFilePath(applicationName)) {}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::read(const QString& key) {
    if (!settings_) {
        return std::nullopt;
    }
    const QString stored = settings_->value(SectionKey(key)).toString();
    // A file that does not parse reads as far as it goes; only a store out of reach fails.
    if (settings_->status() == QSettings::AccessError) {
        return std::nullopt;
    }
    return DecodeSettingText(stored);
}

bool SettingsStore::write(const QString& key, const QString& value) {
    if (!settings_) {
        return false;
    }
    settings_->setValue(SectionKey(key), EncodeSettingText(value));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::location() const {
    return settings_ ? settings_->fileName() : location_;
}

}  // namespace tolvenar
