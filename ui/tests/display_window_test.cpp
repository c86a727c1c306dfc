// The display window once it holds a reading: Back, the link labels, the menus, the clipboard
// guard of the six reading boxes, the exit flow and the About window.
#include "display_harness.h"

#include "ui/reading_request.h"
#include "ui/tests/window_checks.h"
#include "web/links.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace tolvenar;
using namespace tolvenar::testing;

namespace {

using LinkOperation = void (*)();

// The page of SSTab1 that holds each control the tests point the mouse at.
int PageOf(const QString& control) {
    // Any name in neither list maps to page 2, so "txtAboutRuneStone", "lblRuneStone", "Label14"
    // and "cmdBack" all get index 2; a control on page 0 or 1 that is missing from its list would
    // be looked for on the wrong page.
    static const QStringList page0 = {"txtSunSignPositiveTraits", "txtSunSignNegativeTraits",
                                      "lblSunSign", "Label13", "picSunSign"};
    static const QStringList page1 = {"txtBodyPosition", "txtHandPosition", "picM", "picH",
                                      "lblYogaKeywords"};
    if (page0.contains(control)) {
        return 0;
    }
    return page1.contains(control) ? 1 : 2;
}

// A program run with the 20 January reading on the display window.
struct ReadingShown : ProgramRun {
    // Month and day are zero-based indices, so 0 and 19 give the 20 January of the comment above;
    // each test that builds a ReadingShown therefore starts with the display window already
    // holding that reading.
    ReadingShown() {
        enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), 0, 19, 1980);
        RequestReading(*windows);
    }
    // Looks up the control by its object name among the display window's controls.
    QWidget* control(const QString& name) const {
        return testing::NamedControls(display()).widget(name);
    }
    // Where the mouse acts on a control: the text area of a reading box, else the control.
    QWidget* mouseTarget(const QString& name) const {
        // A QPlainTextEdit is a scroll area whose text region is its viewport, and Qt delivers
        // mouse events there rather than to the edit itself, so tests aim at the viewport to reach
        // the clipboard guard.
        QWidget* widget = control(name);
        auto* box = qobject_cast<QPlainTextEdit*>(widget);
        return box ? box->viewport() : widget;
    }
};

}  // namespace

// Registers the function-pointer type with Qt's meta-type system so
// QTest::addColumn<LinkOperation> and QFETCH can store and return it.
Q_DECLARE_METATYPE(LinkOperation)

class DisplayWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs each "_data" slot first and then runs the matching test once for every row it
    // adds.
    void backReturnsToTheEntries_data();
    void backReturnsToTheEntries();
    void linkLabelsOpenTheirPages_data();
    void linkLabelsOpenTheirPages();
    void menuCommandsOpenTheirPages_data();
    void menuCommandsOpenTheirPages();
    void donateActsFromTheBarItself();
    void hiddenCommandNeverShows();
    void mouseInReadingBoxEmptiesClipboard_data();
    void mouseInReadingBoxEmptiesClipboard();
    void mouseElsewhereKeepsClipboard_data();
    void mouseElsewhereKeepsClipboard();
    void keyboardCopyLastsUntilMouseInReadingBox();
    void closingDisplayShowsReferAFriend_data();
    void closingDisplayShowsReferAFriend();
    void closingInputWindowShowsReferAFriend();
    void aboutClosedWithEscapeLeavesDisplayUnchanged();
};

// Two rows reach the same outcome: clicking the button and triggering the menu action.
void DisplayWindowTest::backReturnsToTheEntries_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("cmdBack") << false;
    QTest::newRow("mnuBack") << true;
}

void DisplayWindowTest::backReturnsToTheEntries() {
    QFETCH(bool, byMenu);
    ReadingShown run;
    QVERIFY(run.display());
    // Moving to page 0 first means the later check for page 2 shows that the new window does not
    // inherit the old window's page.
    run.display()->tabs()->setCurrentIndex(0);
    if (byMenu) {
        run.display()->findChild<QAction*>(QStringLiteral("mnuBack"))->trigger();
    } else {
        QTest::mouseClick(run.control(QStringLiteral("cmdBack")), Qt::LeftButton);
    }
    // Windows closed by Back are only released here, which is what lets display() report nullptr
    // below.
    ProgramRun::UnloadClosedWindows();

    QCOMPARE(run.display(), nullptr);
    QVERIFY(run.main().isVisible());
    // Back loads the refer-a-friend window but keeps it hidden, and the process is not ended.
    QVERIFY(run.windows->loadedReferFriendWindow());
    QVERIFY(!run.windows->loadedReferFriendWindow()->isVisible());
    QCOMPARE(run.processEnds, 0);
    // The entries from the constructor (month 0, day 19, 1980) must survive the return to the
    // input window.
    const BirthDetails kept = run.main().readBirthDetails();
    QCOMPARE(kept.FirstName, std::string("ADA"));
    QCOMPARE(kept.LastName, std::string("LOVELACE"));
    QCOMPARE(kept.MonthIndex, 0);
    QCOMPARE(kept.DayIndex, 19);
    QCOMPARE(kept.Year, 1980);

    // The next request builds a fresh window: back on its third page.
    RequestReading(*run.windows);
    QVERIFY(run.display());
    QVERIFY(run.display()->isVisible());
    // A fresh window opens on its third page with the same reading: 20 January gives Aquarius.
    QCOMPARE(run.display()->tabs()->currentIndex(), 2);
    QCOMPARE(FieldContent(*run.display(), QStringLiteral("lblSunSign")).toString(),
             QStringLiteral("Aquarius"));
}

// Row names must be unique, so the two extra rows carry a description; Label19 opens the same page
// as lblCobrand and Label14 the same as lblFullBrand.
void DisplayWindowTest::linkLabelsOpenTheirPages_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<LinkOperation>("operation");
    QTest::newRow("Label61") << "Label61" << LinkOperation(OpenHomeSite);
    QTest::newRow("lblCobrand") << "lblCobrand" << LinkOperation(OpenCoBrandingPage);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << LinkOperation(OpenFullBrandingPage);
    QTest::newRow("Label19 Keywords") << "Label19" << LinkOperation(OpenCoBrandingPage);
    QTest::newRow("Label14 About Your Rune Stone")
        << "Label14" << LinkOperation(OpenFullBrandingPage);
}

void DisplayWindowTest::linkLabelsOpenTheirPages() {
    QFETCH(QString, label);
    QFETCH(LinkOperation, operation);
    UrlRecorder urls;
    ReadingShown run;
    // The expected address comes from the recorder for that link function rather than being
    // written out, and must be valid so that an empty result cannot pass.
    const QUrl expected = urls.addressOf(operation);
    QVERIFY(expected.isValid());
    QTest::mouseClick(run.control(label), Qt::LeftButton);
    // Comparing the whole list proves exactly one page was opened by the click.
    QCOMPARE(urls.opened, QList<QUrl>{expected});
    QVERIFY(run.display()->isVisible());
}

// mnumakemoney is hidden on the bar (see hiddenCommandNeverShows), so triggering the action is the
// only way these rows can reach it.
void DisplayWindowTest::menuCommandsOpenTheirPages_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<LinkOperation>("operation");
    QTest::newRow("mnuOnline") << "mnuOnline" << LinkOperation(OpenOnlineHelpPage);
    QTest::newRow("mnuVisit") << "mnuVisit" << LinkOperation(OpenHomeSite);
    QTest::newRow("mnuUpdate") << "mnuUpdate" << LinkOperation(OpenDownloadPage);
    QTest::newRow("mnuDonate") << "mnuDonate" << LinkOperation(OpenDonationPage);
    QTest::newRow("mnumakemoney") << "mnumakemoney" << LinkOperation(OpenFullBrandingPage);
}

void DisplayWindowTest::menuCommandsOpenTheirPages() {
    QFETCH(QString, item);
    QFETCH(LinkOperation, operation);
    UrlRecorder urls;
    ReadingShown run;
    const QUrl expected = urls.addressOf(operation);
    run.display()->findChild<QAction*>(item)->trigger();
    QCOMPARE(urls.opened, QList<QUrl>{expected});
    QVERIFY(run.display()->isVisible());
    // No menu command here may begin the exit flow that loads the refer-a-friend window.
    QVERIFY(!run.windows->loadedReferFriendWindow());
}

// Donate must be a plain bar item with no drop-down, so a click on its place on the bar opens the
// page directly.
void DisplayWindowTest::donateActsFromTheBarItself() {
    UrlRecorder urls;
    ReadingShown run;
    QAction* donate = run.display()->findChild<QAction*>(QStringLiteral("mnuDonate"));
    QCOMPARE(donate->menu(), nullptr);
    QMenuBar* bar = run.display()->menuBar();
    const QRect place = bar->actionGeometry(donate);
    // A non-empty geometry makes sure the click at its centre lands on Donate.
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    QCOMPARE(urls.opened, QList<QUrl>{urls.addressOf(OpenDonationPage)});
}

void DisplayWindowTest::hiddenCommandNeverShows() {
    ReadingShown run;
    QMenuBar* bar = run.display()->menuBar();
    QStringList shown;
    for (QAction* action : bar->actions()) {
        if (action->isVisible()) {
            shown.append(action->text());
        }
    }
    // Only these three bar items are visible, in this order; the ampersands mark the keyboard
    // mnemonics in the texts.
    QCOMPARE(shown, (QStringList{"&File", "&Help", "&Donate"}));
    QAction* hidden = run.display()->findChild<QAction*>(QStringLiteral("mnumakemoney"));
    // The hidden command stays on the bar but takes up no space there, so no click can reach it.
    QVERIFY(bar->actions().contains(hidden));
    QVERIFY(bar->actionGeometry(hidden).isEmpty());
}

// Six boxes times five events give 30 rows, named for example "txtBodyPosition press".
void DisplayWindowTest::mouseInReadingBoxEmptiesClipboard_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("event");
    for (const char* box :
         {"txtSunSignPositiveTraits", "txtSunSignNegativeTraits", "txtAboutRuneStone",
          "txtAssociateMoreAboutRuneStone", "txtBodyPosition", "txtHandPosition"}) {
        for (const char* event : {"move", "press", "release", "click", "text"}) {
            QTest::addRow("%s %s", box, event) << box << event;
        }
    }
}

void DisplayWindowTest::mouseInReadingBoxEmptiesClipboard() {
    QFETCH(QString, box);
    QFETCH(QString, event);
    ReadingShown run;
    // Each box is shown first on its page; txtAboutRuneStone and txtAssociateMoreAboutRuneStone
    // fall to page 2.
    run.display()->tabs()->setCurrentIndex(PageOf(box));
    QWidget* target = run.mouseTarget(box);
    const QPoint inside = target->rect().center();
    // The mouse enters the box before the clipboard is filled, so only the event under test can
    // empty it; the "move" row then makes a second move inside.
    QTest::mouseMove(target, inside + QPoint(3, 3));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("copied elsewhere"));

    if (event == "move") {
        QTest::mouseMove(target, inside);
    } else if (event == "press") {
        QTest::mousePress(target, Qt::RightButton, {}, inside);
    } else if (event == "release") {
        QTest::mouseRelease(target, Qt::RightButton, {}, inside);
    } else if (event == "click") {
        QTest::mouseClick(target, Qt::LeftButton, {}, inside);
    } else {
        // The "text" row changes the box's text with no mouse at all, and still expects the
        // clipboard to be emptied.
        testing::NamedControls(run.display())
            .get<QPlainTextEdit>(box)
            ->setPlainText(QStringLiteral("x"));
    }
    QCOMPARE(clipboard->text(), QString());
}

// Labels, pictures and a button on the same window, none of them a reading box; moving the mouse
// over any of them must leave the clipboard untouched.
void DisplayWindowTest::mouseElsewhereKeepsClipboard_data() {
    QTest::addColumn<QString>("control");
    for (const char* control :
         {"lblSunSign", "Label13", "picSunSign", "lblYogaKeywords", "picM", "picH", "lblRuneStone",
          "Label14", "picStone", "picStonewithplanet", "cmdBack", "Label61"}) {
        QTest::newRow(control) << control;
    }
}

void DisplayWindowTest::mouseElsewhereKeepsClipboard() {
    QFETCH(QString, control);
    ReadingShown run;
    run.display()->tabs()->setCurrentIndex(PageOf(control));
    QWidget* target = run.mouseTarget(control);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("copied elsewhere"));
    // Moving from a corner to the centre makes a real movement inside the control, not a single
    // jump onto it.
    QTest::mouseMove(target, QPoint(2, 2));
    QTest::mouseMove(target, target->rect().center());
    QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
}

void DisplayWindowTest::keyboardCopyLastsUntilMouseInReadingBox() {
    ReadingShown run;
    auto* box = testing::NamedControls(run.display())
                    .get<QPlainTextEdit>(QStringLiteral("txtAboutRuneStone"));
    // The text must not be empty, or a copied clipboard could not be told from an emptied one.
    const QString about = box->toPlainText();
    QVERIFY(!about.isEmpty());
    box->setFocus();
    // Ctrl+A selects all the text and Ctrl+C copies it; a keyboard copy is allowed through the
    // guard.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QClipboard* clipboard = QGuiApplication::clipboard();
    QCOMPARE(clipboard->text(), about);

    // Keys and the mouse elsewhere leave the copied text alone; the mouse in a reading box
    // takes it away.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::mouseMove(run.control(QStringLiteral("Label14")));
    QCOMPARE(clipboard->text(), about);
    // The Down key must not change the box's text either.
    QCOMPARE(box->toPlainText(), about);
    // With no position given, QTest::mouseMove goes to the widget's centre, inside the text area.
    QTest::mouseMove(box->viewport());
    QCOMPARE(clipboard->text(), QString());
}

void DisplayWindowTest::closingDisplayShowsReferAFriend_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("mnuExit") << true;
    QTest::newRow("close box") << false;
}

void DisplayWindowTest::closingDisplayShowsReferAFriend() {
    QFETCH(bool, byMenu);
    UrlRecorder urls;
    ReadingShown run;
    if (byMenu) {
        run.display()->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    } else {
        // close() sends the same close event that the window's close box sends.
        run.display()->close();
    }
    ProgramRun::UnloadClosedWindows();
    QCOMPARE(run.display(), nullptr);
    QVERIFY(run.windows->loadedReferFriendWindow());
    QVERIFY(run.windows->loadedReferFriendWindow()->isVisible());
    // Closing the display hides the input window and shows only the refer-a-friend window; the
    // process itself is not ended yet.
    QVERIFY(!run.main().isVisible());
    QCOMPARE(run.processEnds, 0);
    QVERIFY(urls.opened.isEmpty());
}

// Without a reading only the input window is open, and its own File-Exit leads to the same
// refer-a-friend step.
void DisplayWindowTest::closingInputWindowShowsReferAFriend() {
    ProgramRun run;
    run.main().findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    ProgramRun::UnloadClosedWindows();
    QCOMPARE(run.windows->loadedInputWindow(), nullptr);
    QVERIFY(run.windows->loadedReferFriendWindow());
    QVERIFY(run.windows->loadedReferFriendWindow()->isVisible());
    QCOMPARE(run.processEnds, 0);
}

void DisplayWindowTest::aboutClosedWithEscapeLeavesDisplayUnchanged() {
    UrlRecorder urls;
    ReadingShown run;
    // Page 1 differs from the page a new window opens on, so keeping it shows the About window did
    // not reset the display.
    run.display()->tabs()->setCurrentIndex(1);
    const QMap<QString, QVariant> before = Snapshot(*run.display());
    // The handler is called with the modal window that opens and presses Escape on it; Answered
    // records that window's object name.
    testing::ModalAnswer escape([](QWidget* about) { QTest::keyClick(about, Qt::Key_Escape); });
    run.display()->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();

    QCOMPARE(escape.Answered, QStringLiteral("frmAbout"));
    QVERIFY(!escape.Forced);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(run.display()->isVisible());
    QCOMPARE(run.display()->tabs()->currentIndex(), 1);
    // Every control value captured before opening About must be the same after it closes.
    QCOMPARE(Snapshot(*run.display()), before);
    QVERIFY(!run.windows->loadedReferFriendWindow());
    QVERIFY(urls.opened.isEmpty());
}

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DisplayWindowTest)
#include "display_window_test.moc"
