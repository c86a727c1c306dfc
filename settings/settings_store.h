// The per-user settings store: application name, section "Settings", transformed keys and values.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace tolvenar {

// Moves the store to `folder`, which holds one settings file per application name; tests point
// it at a temporary folder. An empty text restores the platform's per-user store (the registry
// on Windows, a file in the user's configuration folder elsewhere).
void SetSettingsFolder(const QString& folder);

// The application name the program runs under, whatever its file is called ("Tolvenar"): it
// names the store, so the settings stay where they are when the command is renamed.
QString ProgramName();

// The application name of this process: ProgramName() once the program has set it, otherwise
// the base name of the program file (tests).
QString ApplicationName();

class SettingsStore {
  public:
    explicit SettingsStore(const QString& applicationName = ApplicationName());
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The decoded value under `key` in section "Settings": empty when absent or unparsable;
    // nothing when the store cannot be reached (its file unreadable, a folder, a pipe).
    std::optional<QString> read(const QString& key);
    // Stores `value` under `key`, both encoded, and flushes; false when the store refused.
    bool write(const QString& key, const QString& value);
    // The file name or registry path behind the store.
    QString location() const;

  private:
    std::unique_ptr<QSettings> settings_;  // null when the store's file is not a regular file
    QString location_;
};

}  // namespace tolvenar
