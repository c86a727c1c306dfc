#include "web/settings_store.h"

#include "web/setting_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace tolvenar {

namespace {

const QString kSection = QStringLiteral("Settings");

QString SectionKey(const QString& key) {
    return kSection + u'/' + EncodeSettingText(key);
}

std::unique_ptr<QSettings> OpenSettings(const QString& applicationName) {
    const QString& folder = settingsFolderOverride();
    if (folder.isEmpty()) {
        // The organisation is the application itself: one store per program file name.
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           applicationName, applicationName);
    }
    // Same layout as the per-user files on Unix: <folder>/<name>/<name>.conf.
    return std::make_unique<QSettings>(
        folder + u'/' + applicationName + u'/' + applicationName + QStringLiteral(".conf"),
        QSettings::IniFormat);
}

}  // namespace

QString& settingsFolderOverride() {
    static QString folder;
    return folder;
}

QString ExecutableBaseName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

SettingsStore::SettingsStore(const QString& applicationName)
    : settings_(OpenSettings(applicationName)) {}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::Read(const QString& key) {
    const QString stored = settings_->value(SectionKey(key)).toString();
    // A file that does not parse reads as far as it goes; only a store out of reach fails.
    if (settings_->status() == QSettings::AccessError) {
        return std::nullopt;
    }
    return DecodeSettingText(stored);
}

bool SettingsStore::Write(const QString& key, const QString& value) {
    settings_->setValue(SectionKey(key), EncodeSettingText(value));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::Location() const {
    return settings_->fileName();
}

}  // namespace tolvenar
