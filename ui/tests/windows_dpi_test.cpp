// The input window at 150 % (144 dots per inch, set in the registry as Windows' LogPixels under
// HKCU\Control Panel\Desktop) on Windows' own platform: the real program's window is 1.5 times
// its size at 100 % in screen pixels, and no label's text is clipped (checked by this test
// program run again as a child). A process takes the setting at start, so each setting has
// processes of its own; the value that was there comes back.
#include "settings/settings_store.h"
#include "test_support/message_recorder.h"
#include "test_support/windows_registry.h"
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
#include <vector>

#include <windows.h>

using namespace tolvenar;

namespace {

constexpr char kChildMode[] = "--check-input-window";
// One registry value that carries the screen's dots per inch.
struct DpiSetting {
    QString Key;
    QString Name;
};

// The registry key of the primary display's source, under the current hardware profile, as
// HKLM\HARDWARE\DEVICEMAP\VIDEO names it ("\Registry\Machine\System\...\0000"); nothing
// where there is none.
std::optional<QString> DisplaySourceKey() {
    const std::optional<QString> path = testing::RegistryValue(
        QStringLiteral("HKLM\\HARDWARE\\DEVICEMAP\\VIDEO"), QStringLiteral("\\Device\\Video0"));
    const QString prefix = QStringLiteral("\\Registry\\Machine\\");
    if (!path || !path->startsWith(prefix, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const QString key = QStringLiteral("HKCC\\") + path->mid(prefix.size());
    if (!testing::Reg({QStringLiteral("query"), key})) {
        return std::nullopt;
    }
    return key;
}

// Where Windows and Wine keep the screen's dots per inch: the user's desktop settings (Wine 8
// reads these for every process) and the current hardware profile's fonts (the setting that
// winecfg writes). Wine 10 takes a monitor's own value from its display source's "Dpi", which
// it writes once as the session starts and reads again for each new process: that is set too,
// where the source's key exists. Each is set, and each put back.
std::vector<DpiSetting> DpiSettings() {
    std::vector<DpiSetting> settings = {
        {QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("LogPixels")},
        {QStringLiteral("HKCC\\Software\\Fonts"), QStringLiteral("LogPixels")},
    };
    if (const std::optional<QString> source = DisplaySourceKey()) {
        settings.push_back({*source, QStringLiteral("Dpi")});
    }
    return settings;
}

// Each setting's value as reg query shows it ("0x90"), or nothing when the value is absent.
std::vector<std::optional<QString>> DpiValues(const std::vector<DpiSetting>& settings) {
    std::vector<std::optional<QString>> values;
    for (const DpiSetting& setting : settings) {
        values.push_back(testing::RegistryValue(setting.Key, setting.Name));
    }
    return values;
}

bool SetDpi(const std::vector<DpiSetting>& settings, const QString& value) {
    bool all = true;
    for (const DpiSetting& setting : settings) {
        all = testing::SetRegistryValue(setting.Key, setting.Name, QStringLiteral("REG_DWORD"),
                                        value) &&
              all;
    }
    return all;
}

bool RestoreDpi(const std::vector<DpiSetting>& settings,
                const std::vector<std::optional<QString>>& values) {
    bool all = true;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        all = testing::RestoreRegistryValue(settings.at(i).Key, settings.at(i).Name,
                                            QStringLiteral("REG_DWORD"), values.at(i)) &&
              all;
    }
    return all;
}

// The child: shows the input window as the program does and checks that no label's text is
// clipped.
class InputWindowAtThisDpi : public QObject {
    Q_OBJECT
  private slots:
    void labelsAreUnclipped() {
        QTemporaryDir settings;
        SetSettingsFolder(settings.path());
        testing::MessageRecorder messages;
        SetUpApplication();
        ProgramWindows windows;
        InputWindow& window = windows.inputWindow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::CheckLabelsUnclipped(window.centralWidget());
        QVERIFY(messages.shown.isEmpty());
    }
};

struct ProgramWindow {
    DWORD Process = 0;
    HWND Window = nullptr;
};

// Finds the visible window of ProgramWindow::Process titled "Tolvenar v..." (the input window).
BOOL CALLBACK FindInputWindow(HWND window, LPARAM found) {
    auto* wanted = reinterpret_cast<ProgramWindow*>(found);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = {};
    ::GetWindowTextW(window, title, 64);
    if (process == wanted->Process && ::IsWindowVisible(window) &&
        QString::fromWCharArray(title).startsWith(QStringLiteral("Tolvenar v"))) {
        wanted->Window = window;
        return FALSE;
    }
    return TRUE;
}

// Starts the real program with a settings key of its own making (removed before and after),
// and gives its input window's client area in screen pixels, as Windows gives it; an empty
// size when no input window appeared within a minute.
QSize ProgramClientSize() {
    const QString key = QStringLiteral("HKCU\\Software\\Tolvenar");
    testing::Reg({QStringLiteral("delete"), key, QStringLiteral("/f")});
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    program.setProcessEnvironment(environment);
    program.start(
        QDir::toNativeSeparators(QStringLiteral("Z:") + qEnvironmentVariable("TOLVENAR_PROGRAM")),
        {});
    QSize size;
    if (program.waitForStarted(60000)) {
        ProgramWindow found{static_cast<DWORD>(program.processId()), nullptr};
        for (int i = 0; i < 300 && !found.Window; ++i) {
            QTest::qWait(200);
            ::EnumWindows(FindInputWindow, reinterpret_cast<LPARAM>(&found));
        }
        // Read as a per-monitor aware thread, which Windows gives screen pixels unscaled.
        const DPI_AWARENESS_CONTEXT before =
            ::SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
        RECT client{};
        if (found.Window && ::GetClientRect(found.Window, &client)) {
            size = QSize(client.right - client.left, client.bottom - client.top);
        }
        if (before) {
            ::SetThreadDpiAwarenessContext(before);
        }
        program.kill();
        program.waitForFinished(60000);
    }
    testing::Reg({QStringLiteral("delete"), key, QStringLiteral("/f")});
    return size;
}

}  // namespace

class WindowsDpiTest : public QObject {
    Q_OBJECT
  private:
    std::vector<DpiSetting> settings_;
    std::vector<std::optional<QString>> original_;

    // Sets the dots per inch to `dpi`; then the child checks the labels, and the real program's
    // input window is measured. An empty size when either failed.
    QSize ClientSizeAt(int dpi) {
        if (!SetDpi(settings_, QString::number(dpi))) {
            return {};
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildMode)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            qWarning("the labels' check at %d dpi failed (status %d)", dpi, child.exitCode());
            return {};
        }
        return ProgramClientSize();
    }

  private slots:
    void initTestCase() {
        settings_ = DpiSettings();
        for (const DpiSetting& setting : settings_) {
            qInfo("dots per inch set as %s under %s", qPrintable(setting.Name),
                  qPrintable(setting.Key));
        }
        original_ = DpiValues(settings_);
    }
    void cleanupTestCase() {
        QVERIFY(RestoreDpi(settings_, original_));
        QVERIFY(DpiValues(settings_) == original_);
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
    if (argc == 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kChildMode)) {
        int childArgc = 1;
        QApplication app(childArgc, argv);
        InputWindowAtThisDpi child;
        return QTest::qExec(&child, QStringList{QString::fromLocal8Bit(argv[0])});
    }
    QApplication app(argc, argv);
    WindowsDpiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "windows_dpi_test.moc"
