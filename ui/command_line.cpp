#include "ui/command_line.h"

#include "settings/settings_store.h"
#include "ui/console_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace tolvenar {

namespace {

// Options Qt's application objects read and take out of the arguments themselves: accepted
// here so that a session manager's or a user's -session, -platform or -style still starts the
// program. The first take a value, the others are flags.
constexpr char kQtOptionsWithValue[] =
    "platform platformpluginpath platformtheme plugin qwindowgeometry geometry qwindowtitle title "
    "qwindowicon icon session display name visual style stylesheet";
constexpr char kQtFlags[] = "reverse nograb dograb widgetcount testability";

#ifdef Q_OS_WIN
constexpr char kWhereSettingsLive[] =
    "The settings are kept in the registry under\n"
    "HKEY_CURRENT_USER\\Software\\%1\\%1.\n";
#else
constexpr char kWhereSettingsLive[] =
    "The settings are kept in $XDG_CONFIG_HOME/%1/%1.conf (~/.config by default).\n"
    "See the manual page tolvenar(1) for more.\n";
#endif

QString HelpText(const QString& command) {
    return QStringLiteral(
               "Usage: %1 [OPTION]\n"
               "Gives a reading from your name and birth date: your sun sign's profile, its rune\n"
               "stones and the rune postures.\n"
               "\n"
               "Options:\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Qt's own options (-platform, -style, -session and the like) are accepted too.\n")
               .arg(command) +
           QString::fromLatin1(kWhereSettingsLive).arg(ProgramName());
}

QString Refusal(const QString& command, const QString& error) {
    return QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(command, error);
}

}  // namespace

void SetProgramIdentity(const QString& version) {
    QCoreApplication::setApplicationName(ProgramName());
    QCoreApplication::setApplicationVersion(version);
    // On Wayland the compositor finds the window's icon and name through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.orlenta.Tolvenar"));
}

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments) {
    const QString command =
        arguments.isEmpty() ? ProgramName().toLower() : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's options are single words after one dash (-platform), as Qt reads them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("show this help and exit"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("show the version and exit"));
    parser.addOption(help);
    parser.addOption(version);
    for (const QString& name : QString::fromLatin1(kQtOptionsWithValue).split(u' ')) {
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    }
    for (const QString& name : QString::fromLatin1(kQtFlags).split(u' ')) {
        parser.addOption(QCommandLineOption(name, QString()));
    }

    if (!parser.parse(arguments)) {
        return CommandLineAnswer{2, {}, Refusal(command, parser.errorText())};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return CommandLineAnswer{2,
                                 {},
                                 Refusal(command, QStringLiteral("unexpected argument '%1'.")
                                                      .arg(parser.positionalArguments().first()))};
    }
    if (parser.isSet(help)) {
        return CommandLineAnswer{0, HelpText(command), {}};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{
            0,
            QStringLiteral("%1 %2\n").arg(ProgramName(), QCoreApplication::applicationVersion()),
            {}};
    }
    return std::nullopt;
}

std::optional<int> AnswerOwnCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments);
    if (!answer) {
        return std::nullopt;
    }
    PrintCommandLineAnswer(answer->StandardOutput, answer->StandardError);
    return answer->ExitStatus;
}

}  // namespace tolvenar
