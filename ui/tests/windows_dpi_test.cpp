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
// Where Windows and Wine keep the screen's dots per inch: the user's desktop settings (Wine 8
// reads these) and the current hardware profile's fonts (Wine 9 and later read these, as the
// setting that winecfg writes). Both are set, and both put back.
const QStringList kDpiKeys = {QStringLiteral("HKCU\\Control Panel\\Desktop"),
                              QStringLiteral("HKCC\\Software\\Fonts")};

// LogPixels under `key` as reg query shows it ("0x90"), or nothing when the value is absent.
std::optional<QString> LogPixels(const QString& key) {
    return testing::RegistryValue(key, QStringLiteral("LogPixels"));
}

std::vector<std::optional<QString>> AllLogPixels() {
    std::vector<std::optional<QString>> values;
    for (const QString& key : kDpiKeys) {
        values.push_back(LogPixels(key));
    }
    return values;
}

bool SetLogPixels(const QString& key, const QString& value) {
    return testing::SetRegistryValue(key, QStringLiteral("LogPixels"), QStringLiteral("REG_DWORD"),
                                     value);
}

bool SetLogPixels(const QString& value) {
    bool all = true;
    for (const QString& key : kDpiKeys) {
        all = SetLogPixels(key, value) && all;
    }
    return all;
}

bool RestoreLogPixels(const std::vector<std::optional<QString>>& values) {
    bool all = true;
    for (qsizetype i = 0; i < kDpiKeys.size(); ++i) {
        all = testing::RestoreRegistryValue(kDpiKeys.at(i), QStringLiteral("LogPixels"),
                                            QStringLiteral("REG_DWORD"),
                                            values.at(static_cast<std::size_t>(i))) &&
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
    std::vector<std::optional<QString>> original_;

    // Sets LogPixels to `dpi`; then the child checks the labels, and the real program's input
    // window is measured. An empty size when either failed.
    QSize ClientSizeAt(int dpi) {
        if (!SetLogPixels(QString::number(dpi))) {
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
    void initTestCase() { original_ = AllLogPixels(); }
    void cleanupTestCase() {
        QVERIFY(RestoreLogPixels(original_));
        QVERIFY(AllLogPixels() == original_);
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
