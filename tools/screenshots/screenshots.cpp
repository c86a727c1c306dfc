// Saves a PNG of each window as the user sees it: the input window, the three pages of the
// display window after a reading for 20 January, the About window and the refer-a-friend
// window. Usage: screenshots OUTPUT_FOLDER (run on a real display, e.g. under Xvfb).
#include "settings/settings_store.h"
#include "ui/about_window.h"
#include "ui/application_setup.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/kit/hand_cursor.h"
#include "ui/kit/message_boxes.h"
#include "ui/program_windows.h"
#include "ui/reading_request.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

using namespace tolvenar;

bool Save(QWidget* window, const QString& folder, const QString& name) {
    window->show();
    window->raise();
    if (!QTest::qWaitForWindowExposed(window)) {
        return false;
    }
    QTest::qWait(100);
    const QString path = folder + "/" + name + ".png";
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir settings;
    SetSettingsFolder(settings.path());
    SetMessageBoxes({[](MessageIcon, const QString&) {}, nullptr});  // questions stay real
    SetUpApplication();  // the program's own style, fonts, icon and pointers

    ProgramWindows windows;
    bool ok = true;
    InputWindow& main = windows.inputWindow();
    ok &= Save(&main, folder, "frmMain");

    main.findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->setText("ANNA");
    main.findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText("BERG");
    main.findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(19);
    main.findChild<QComboBox*>(QStringLiteral("cboYear"))->setCurrentIndex(90);
    RequestReading(windows);
    DisplayWindow* display = windows.loadedDisplayWindow();
    if (!display) {
        std::fprintf(stderr, "no display window after the reading request\n");
        return 1;
    }
    const char* pages[] = {"frmDisplay-sun-sign-profile", "frmDisplay-yoga-characteristics",
                           "frmDisplay-rune-stones"};
    for (int page = 0; page < 3; ++page) {
        display->tabs()->setCurrentIndex(page);
        ok &= Save(display, folder, pages[page]);
    }

    AboutWindow about(display);
    ok &= Save(&about, folder, "frmAbout");
    about.close();

    display->hide();
    ok &= Save(&windows.referFriendWindow(), folder, "frmNagScreen2");
    return ok ? 0 : 1;
}
