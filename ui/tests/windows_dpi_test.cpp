// The input window at 150 % (144 dots per inch, set in the registry as Windows' LogPixels under
// HKCU\Control Panel\Desktop) on Windows' own platform: 1.5 times its size at 100 % in screen
// pixels, with no label's text clipped. A process takes the setting at start, so each setting
// is measured by this test program run again as a child; the value that was there comes back.
#include "settings/settings_store.h"
#include "test_support/message_recorder.h"
#include "ui/application_setup.h"
#include "ui/input_window.h"
#include "ui/program_windows.h"
#include "ui/tests/window_checks.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

#include <windows.h>

using namespace tolvenar;

namespace {

constexpr char kChildMode[] = "--measure-input-window";
const QString kDesktop = QStringLiteral("HKCU\\Control Panel\\Desktop");

// Runs reg.exe with `arguments`: its standard output, or nothing when it failed.
std::optional<QString> Reg(const QStringList& arguments) {
    QProcess reg;
    reg.start(QStringLiteral("reg.exe"), arguments);
    if (!reg.waitForFinished(60000) || reg.exitStatus() != QProcess::NormalExit ||
        reg.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(reg.readAllStandardOutput());
}

// LogPixels as reg query shows it ("0x90"), or nothing when the value is absent.
std::optional<QString> LogPixels() {
    const std::optional<QString> output =
        Reg({QStringLiteral("query"), kDesktop, QStringLiteral("/v"), QStringLiteral("LogPixels")});
    if (!output) {
        return std::nullopt;
    }
    for (const QString& line : output->split(u'\n')) {
        const QStringList words = line.trimmed().split(QStringLiteral("    "));
        if (words.size() == 3 && words.at(0) == u"LogPixels") {
            return words.at(2);
        }
    }
    return std::nullopt;
}

bool SetLogPixels(const QString& value) {
    return Reg({QStringLiteral("add"), kDesktop, QStringLiteral("/v"), QStringLiteral("LogPixels"),
                QStringLiteral("/t"), QStringLiteral("REG_DWORD"), QStringLiteral("/d"), value,
                QStringLiteral("/f")})
        .has_value();
}

bool RestoreLogPixels(const std::optional<QString>& value) {
    if (value) {
        return SetLogPixels(*value);
    }
    return Reg({QStringLiteral("delete"), kDesktop, QStringLiteral("/v"),
                QStringLiteral("LogPixels"), QStringLiteral("/f")})
        .has_value();
}

// The child: shows the input window as the program does, checks its labels, and writes the
// window's client area in screen pixels, as Windows gives it, to `report` ("width height").
class InputWindowAtThisDpi : public QObject {
    Q_OBJECT
  public:
    explicit InputWindowAtThisDpi(QString report) : report_(std::move(report)) {}

  private slots:
    void measure() {
        QTemporaryDir settings;
        SetSettingsFolder(settings.path());
        testing::MessageRecorder messages;
        SetUpApplication();
        ProgramWindows windows;
        InputWindow& window = windows.inputWindow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::CheckLabelsUnclipped(window.centralWidget());
        RECT client{};
        QVERIFY(::GetClientRect(reinterpret_cast<HWND>(window.winId()), &client));
        QFile file(report_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(client.right - client.left) + ' ' +
                   QByteArray::number(client.bottom - client.top));
        QVERIFY(messages.shown.isEmpty());
    }

  private:
    QString report_;
};

}  // namespace

class WindowsDpiTest : public QObject {
    Q_OBJECT
  private:
    std::optional<QString> original_;

    // The input window's client size in screen pixels, measured by a child started after
    // LogPixels was set to `dpi`; an empty size when the child failed.
    QSize ClientSizeAt(int dpi) {
        if (!SetLogPixels(QString::number(dpi))) {
            return {};
        }
        QTemporaryDir folder;
        const QString report = folder.filePath(QStringLiteral("size.txt"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildMode), report});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            qWarning("the child at %d dpi failed (status %d)", dpi, child.exitCode());
            return {};
        }
        QFile file(report);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QList<QByteArray> numbers = file.readAll().split(' ');
        return numbers.size() == 2 ? QSize(numbers.at(0).toInt(), numbers.at(1).toInt()) : QSize();
    }

  private slots:
    void initTestCase() { original_ = LogPixels(); }
    void cleanupTestCase() {
        QVERIFY(RestoreLogPixels(original_));
        QCOMPARE(LogPixels(), original_);
    }

    // Each side 1.5 times as long, give or take the pixel that rounding half pixels takes.
    void inputWindowScalesByOneAndAHalf() {
        const QSize at100 = ClientSizeAt(96);
        const QSize at150 = ClientSizeAt(144);
        QVERIFY(!at100.isEmpty());
        QVERIFY(!at150.isEmpty());
        const QString sizes = QStringLiteral("%1x%2 at 100 %, %3x%4 at 150 %")
                                  .arg(at100.width())
                                  .arg(at100.height())
                                  .arg(at150.width())
                                  .arg(at150.height());
        qInfo("%s", qPrintable(sizes));
        QVERIFY2(std::abs(at150.width() * 2 - at100.width() * 3) <= 2, qPrintable(sizes));
        QVERIFY2(std::abs(at150.height() * 2 - at100.height() * 3) <= 2, qPrintable(sizes));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kChildMode)) {
        int childArgc = 1;
        QApplication app(childArgc, argv);
        InputWindowAtThisDpi child(QString::fromLocal8Bit(argv[2]));
        return QTest::qExec(&child, QStringList{QString::fromLocal8Bit(argv[0])});
    }
    QApplication app(argc, argv);
    WindowsDpiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "windows_dpi_test.moc"
