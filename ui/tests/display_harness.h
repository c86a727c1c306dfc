// What the display-window tests share: the program's windows with every outside effect caught
// (message boxes recorded, web pages captured, process end recorded), entries typed into the
// input window, and a snapshot of every reading field of the display window.
#pragma once

#include "assets/image_lists.h"
#include "test_support/message_recorder.h"
#include "test_support/url_recorder.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/process_end.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui/tests/window_checks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QUrl>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

namespace tolvenar::testing {

// The windows of one program run, with messages and the end of the process recorded.
class ProgramRun {
  public:
    ProgramRun() {
        SetProcessEnd([this] { ++processEnds; });
        windows = std::make_unique<ProgramWindows>();
        windows->inputWindow().show();
    }
    ~ProgramRun() {
        windows.reset();
        UnloadClosedWindows();
        SetProcessEnd({});
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    InputWindow& main() { return windows->inputWindow(); }
    DisplayWindow* display() const { return windows->loadedDisplayWindow(); }

    // Types the names and picks the date as a user would leave them in the input window.
    void enter(const QString& first, const QString& last, int monthIndex, int dayIndex, int year) {
        InputWindow& input = main();
        input.findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->setText(first);
        input.findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(last);
        input.findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(monthIndex);
        input.findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(dayIndex);
        auto* years = input.findChild<QComboBox*>(QStringLiteral("cboYear"));
        years->setCurrentIndex(years->findText(QString::number(year)));
    }

    // Windows closed with delete-on-close go away when deferred deletes run.
    static void UnloadClosedWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MessageRecorder messages;  // made before the windows, so it outlives them
    std::unique_ptr<ProgramWindows> windows;
    int processEnds = 0;
};

// The 31 reading fields of the display window, in the order a reading writes them.
inline constexpr std::array<const char*, 31> kReadingFields = {
    "lblYogaKeywords",
    "txtBodyPosition",
    "txtHandPosition",
    "picM",
    "picH",
    "lblRuneStone",
    "lblKeywords",
    "lblAlternativeName",
    "txtAboutRuneStone",
    "lblFavorableColor",
    "lblNordicGod",
    "picStone",
    "lblAssociateFavorablePlanet",
    "lblAssociateStone",
    "picStonewithplanet",
    "lblAssociateAlternativeName",
    "lblAssociateKeywords",
    "txtAssociateMoreAboutRuneStone",
    "lblAssociateGod",
    "lblAssociateColor",
    "lblSunSignElement",
    "lblSunSignNumber",
    "lblSunSignColor",
    "lblSunSignDay",
    "lblSunSignCompatibility",
    "lblSunSignBirthStone",
    "lblSunSignQuality",
    "lblSunSignFamousPerson",
    "txtSunSignPositiveTraits",
    "txtSunSignNegativeTraits",
    "picSunSign",
};

// What one field shows: a label's text, a text box's text, or a picture box's image.
inline QVariant FieldContent(const DisplayWindow& display, const QString& name) {
    QWidget* widget = testing::NamedControls(&display).widget(name);
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        return box->toPlainText();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QPixmap picture = label->pixmap();
        if (!picture.isNull() || name.startsWith(QLatin1String("pic"))) {
            return picture.toImage();
        }
        return label->text();
    }
    return {};
}

// Shows the window and each of its pages in turn, as a user looking through it would, then
// its first page again: pictures are read when their boxes are first shown.
inline void LookAtEveryPage(DisplayWindow& display) {
    display.show();
    QTabWidget* tabs = display.tabs();
    const int current = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
    }
    tabs->setCurrentIndex(current);
}

// Every reading field and the sign caption, by name, as the window shows them on its pages.
inline QMap<QString, QVariant> Snapshot(DisplayWindow& display) {
    LookAtEveryPage(display);
    QMap<QString, QVariant> fields;
    for (const char* name : kReadingFields) {
        fields.insert(QString::fromLatin1(name), FieldContent(display, QString::fromLatin1(name)));
    }
    fields.insert(QStringLiteral("lblSunSign"),
                  FieldContent(display, QStringLiteral("lblSunSign")));
    return fields;
}

}  // namespace tolvenar::testing
