// The Windows registry as the tests set and read it, through reg.exe (Wine's or Windows' own),
// so that each change is made as a user's settings tool makes it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolvenar::testing {

// Runs reg.exe with `arguments`: its standard output, or nothing when it failed.
inline std::optional<QString> Reg(const QStringList& arguments) {
    QProcess reg;
    reg.start(QStringLiteral("reg.exe"), arguments);
    if (!reg.waitForFinished(60000) || reg.exitStatus() != QProcess::NormalExit ||
        reg.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(reg.readAllStandardOutput());
}

// The value `name` under `key` as reg query shows it ("0x90", "dd.MM.yyyy"), from its
// "<name>    <type>    <value>" line; nothing when the value is absent.
inline std::optional<QString> RegistryValue(const QString& key, const QString& name) {
    const std::optional<QString> output =
        Reg({QStringLiteral("query"), key, QStringLiteral("/v"), name});
    if (!output) {
        return std::nullopt;
    }
    for (const QString& line : output->split(u'\n')) {
        const QStringList words = line.trimmed().split(QStringLiteral("    "));
        if (words.size() == 3 && words.at(0) == name) {
            return words.at(2);
        }
    }
    return std::nullopt;
}

// Sets `name` under `key` to `data` of `type` (REG_SZ, REG_DWORD).
inline bool SetRegistryValue(const QString& key, const QString& name, const QString& type,
                             const QString& data) {
    return Reg({QStringLiteral("add"), key, QStringLiteral("/v"), name, QStringLiteral("/t"), type,
                QStringLiteral("/d"), data, QStringLiteral("/f")})
        .has_value();
}

// Puts `name` under `key` back as RegistryValue gave it: set again, or deleted when it was absent.
inline bool RestoreRegistryValue(const QString& key, const QString& name, const QString& type,
                                 const std::optional<QString>& data) {
    if (data) {
        return SetRegistryValue(key, name, type, *data);
    }
    return Reg({QStringLiteral("delete"), key, QStringLiteral("/v"), name, QStringLiteral("/f")})
        .has_value();
}

}  // namespace tolvenar::testing
