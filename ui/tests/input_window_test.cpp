// The input window: layout, name-key filter, lists, links, menus, focus and closing.
#include "ui/input_window.h"
#include "settings/settings_store.h"
#include "test_support/message_recorder.h"
#include "test_support/url_recorder.h"
#include "ui/display_window.h"
#include "ui/end_program.h"
#include "ui/kit/hand_cursor.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui/tests/window_checks.h"
#include "web/links.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

using namespace tolvenar;
using tolvenar::testing::ExpectedControl;
using tolvenar::testing::UrlRecorder;

namespace {

// clang-format off
const std::array<ExpectedControl, 20> kExpected{{
    {"Frame2",        "QFrame",      nullptr,       {0, 0, 497, 41},     ""},
    {"Label61",       "QLabel",      "Frame2",      {8, 8, 480, 31},     "Join our online discussion board at www.orlenta.net"},
    {"Label2",        "QLabel",      nullptr,       {8, 48, 481, 33},
     "Tolvenar tells you how the rune stones can influence your body and hand postures to help you live a more energetic life!"},
    {"fraName",       "QGroupBox",   nullptr,       {0, 80, 497, 147},   "Please Fill In The Below Details:"},
    {"Frame1",        "QGroupBox",   "fraName",     {8, 16, 483, 67},    "Name"},
    {"Label1",        "QLabel",      "Frame1",      {74, 16, 0, 0},      " First Name"},
    {"Label4",        "QLabel",      "Frame1",      {210, 16, 0, 0},     "Middle Name"},
    {"Label5",        "QLabel",      "Frame1",      {354, 16, 0, 0},     " Last Name"},
    {"txtFirstName",  "QLineEdit",   "Frame1",      {40, 30, 127, 23},   ""},
    {"txtMiddleName", "QLineEdit",   "Frame1",      {175, 30, 131, 23},  ""},
    {"txtLastName",   "QLineEdit",   "Frame1",      {314, 30, 129, 23},  ""},
    {"fraBirthDay",   "QGroupBox",   "fraName",     {8, 96, 267, 43},    "Date Of Birth"},
    {"cboMonth",      "QComboBox",   "fraBirthDay", {8, 16, 97, 21},     ""},
    {"cboDate",       "QComboBox",   "fraBirthDay", {120, 16, 57, 21},   ""},
    {"cboYear",       "QComboBox",   "fraBirthDay", {192, 16, 65, 21},   ""},
    {"cmdNext",       "QPushButton", "fraName",     {280, 102, 211, 37}, "Get My Tolvenar Reading"},
    {"Frame5",        "QFrame",      nullptr,       {0, 224, 497, 57},   ""},
    {"lblFullBrand",  "QLabel",      "Frame5",      {8, 11, 479, 41},
     "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details."},
    {"lblCobrand",    "QLabel",      "Frame5",      {8, 11, 479, 41},
     "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  link here. See \"Help\" for details.    Click Here for more info on co-branding."},
    {"cmdExit",       "QPushButton", nullptr,       {336, 376, 139, 21}, "E&xit"},
}};
// clang-format on

constexpr std::array<const char*, 8> kTabOrder{"txtFirstName", "txtMiddleName", "txtLastName",
                                               "cboMonth",     "cboDate",       "cboYear",
                                               "cmdNext",      "cmdExit"};

}  // namespace

class InputWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        settingsFolder_ = std::make_unique<QTemporaryDir>();
        SetSettingsFolder(settingsFolder_->path());
        urls_ = std::make_unique<UrlRecorder>();
        // Distinct pointers per link kind, so the test sees which one each control got.
        SetHandCursorFactory([](LinkCursor kind) {
            return QCursor(kind == LinkCursor::HandMonochrome ? Qt::PointingHandCursor
                                                              : Qt::OpenHandCursor);
        });
    }

    void cleanupTestCase() { urls_.reset(); }

    void init() {
        messages_.shown.clear();
        messages_.failing = false;
        urls_->opened.clear();
        windows_ = std::make_unique<ProgramWindows>();
        main_ = &windows_->inputWindow();
    }

    void cleanup() {
        windows_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void windowChrome() {
        QCOMPARE(main_->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Tolvenar v1.0"));
        QCOMPARE(main_->centralWidget()->size(), QSize(497, 281));
        QCOMPARE(main_->centralWidget()->palette().color(QPalette::Window),
                 QColor(0x15, 0x0F, 0x53));
        const Qt::WindowFlags flags = main_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        main_->show();
        QCOMPARE(main_->minimumSize(), main_->maximumSize());
        QVERIFY(main_->testAttribute(Qt::WA_DeleteOnClose));
    }

    void controlsAsLaidOut() {
        testing::CheckControls(main_, main_->centralWidget(), kExpected);
        testing::CheckTabOrder(main_, kTabOrder);
    }

    // The name boxes have no length limit: Qt's default of 32767 characters would cut a paste.
    void nameBoxesTakeLongTexts() {
        const QString longText(40000, u'A');
        for (const char* name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
            auto* box = main_->findChild<QLineEdit*>(QString::fromLatin1(name));
            box->setText(longText);
            QCOMPARE(box->text().size(), longText.size());
        }
    }

    void nothingReadableIsClipped() {
        main_->show();
        testing::CheckLabelsUnclipped(main_->centralWidget());
        for (const char* name : {"cmdNext"}) {
            const auto* button =
                testing::NamedControls(main_).get<QPushButton>(QString::fromLatin1(name));
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
    }

    void linkControlsShowTheHand() {
        const std::array<std::pair<const char*, Qt::CursorShape>, 5> rows{{
            {"Label61", Qt::PointingHandCursor},
            {"lblCobrand", Qt::PointingHandCursor},
            {"lblFullBrand", Qt::OpenHandCursor},
            {"Label2", Qt::ArrowCursor},
            {"txtFirstName", Qt::IBeamCursor},
        }};
        for (const auto& [name, shape] : rows) {
            QCOMPARE(testing::PointerOver(
                         testing::NamedControls(main_).widget(QString::fromLatin1(name)))
                         .shape(),
                     shape);
        }
    }

    void listsFilledAndFirstEntriesChosen() {
        const auto* month =
            testing::NamedControls(main_).get<QComboBox>(QStringLiteral("cboMonth"));
        const auto* day = testing::NamedControls(main_).get<QComboBox>(QStringLiteral("cboDate"));
        const auto* year = testing::NamedControls(main_).get<QComboBox>(QStringLiteral("cboYear"));
        QCOMPARE(month->count(), 12);
        QCOMPARE(month->itemText(0), QStringLiteral("January"));
        QCOMPARE(month->itemText(11), QStringLiteral("December"));
        QCOMPARE(day->count(), 31);
        for (int i = 0; i < 31; ++i) {
            QCOMPARE(day->itemText(i), QString::number(i + 1));
        }
        QCOMPARE(year->count(), 151);
        QCOMPARE(year->itemText(0), QStringLiteral("1900"));
        QCOMPARE(year->itemText(150), QStringLiteral("2050"));
        for (const QComboBox* list : {month, day, year}) {
            QCOMPARE(list->currentIndex(), 0);
            QVERIFY(!list->isEditable());
        }
        const BirthDetails fresh = main_->readBirthDetails();
        QCOMPARE(fresh.MonthIndex, 0);
        QCOMPARE(fresh.DayIndex, 0);
        QCOMPARE(fresh.Year, 1900);
    }

    void birthDetailsReadFromTheControls() {
        testing::NamedControls(main_)
            .get<QLineEdit>(QStringLiteral("txtFirstName"))
            ->setText(QStringLiteral("ÅSA"));
        testing::NamedControls(main_)
            .get<QLineEdit>(QStringLiteral("txtMiddleName"))
            ->setText(QStringLiteral(" "));
        testing::NamedControls(main_)
            .get<QLineEdit>(QStringLiteral("txtLastName"))
            ->setText(QStringLiteral("LUND"));
        testing::NamedControls(main_)
            .get<QComboBox>(QStringLiteral("cboMonth"))
            ->setCurrentIndex(3);
        testing::NamedControls(main_)
            .get<QComboBox>(QStringLiteral("cboDate"))
            ->setCurrentIndex(30);
        testing::NamedControls(main_)
            .get<QComboBox>(QStringLiteral("cboYear"))
            ->setCurrentIndex(100);
        BirthDetails details = main_->readBirthDetails();
        QCOMPARE(details.FirstName, std::string("\xC3\x85SA"));
        QCOMPARE(details.MiddleName, std::string(" "));
        QCOMPARE(details.LastName, std::string("LUND"));
        QCOMPARE(details.MonthIndex, 3);
        QCOMPARE(details.DayIndex, 30);
        QCOMPARE(details.Year, 2000);

        testing::NamedControls(main_)
            .get<QComboBox>(QStringLiteral("cboYear"))
            ->setCurrentIndex(-1);
        testing::NamedControls(main_)
            .get<QComboBox>(QStringLiteral("cboMonth"))
            ->setCurrentIndex(-1);
        details = main_->readBirthDetails();
        QCOMPARE(details.Year, 0);
        QCOMPARE(details.MonthIndex, -1);
    }

    void typedNamesArriveInUpperCase() {
        for (const char* name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
            auto* box = testing::NamedControls(main_).get<QLineEdit>(QString::fromLatin1(name));
            QTest::keyClicks(box, QStringLiteral("anna Bo"));
            QCOMPARE(box->text(), QStringLiteral("ANNA BO"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), QStringLiteral("ANNA B"));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->text(), QStringLiteral("ANNA B"));
        }
        QVERIFY(messages_.shown.isEmpty());
    }

    void rejectedCharactersShowTheMessage_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        for (const char* box : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
            for (const char* typed : {"7", "-", "'", "\xC3\xA9", "."}) {
                QTest::addRow("%s %s", box, typed)
                    << QString::fromLatin1(box) << QString::fromUtf8(typed);
            }
        }
    }
    void rejectedCharactersShowTheMessage() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        auto* edit = testing::NamedControls(main_).get<QLineEdit>(box);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        // A key event carrying the character, as a keyboard layout with it delivers it.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(edit->text(), QStringLiteral("AB"));
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Please Enter Only Alphabet")});
    }

    // A refused key whose message cannot be shown stays out of the box all the same: a key the
    // name filter could not finish with is dropped, never let through unchecked.
    void refusedKeyStaysOutWhenItsMessageFails() {
        auto* edit = testing::NamedControls(main_).get<QLineEdit>(QStringLiteral("txtFirstName"));
        QTest::keyClicks(edit, QStringLiteral("ab"));
        messages_.failing = true;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("7"),
                            Qt::NoModifier);
        messages_.failing = false;
        QCOMPARE(edit->text(), QStringLiteral("AB"));
        QTest::keyClicks(edit, QStringLiteral("c"));
        QCOMPARE(edit->text(), QStringLiteral("ABC"));
    }

    // Text committed by the input method (a dead key or compose sequence) passes the same filter
    // as typed keys: refused characters never reach the box and show the message once.
    void composedTextIsFiltered_data() {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("messages");
        QTest::newRow("dead key e circumflex") << QStringLiteral("\u00EA") << QString() << 1;
        QTest::newRow("plain letter") << QStringLiteral("e") << QStringLiteral("E") << 0;
        QTest::newRow("letter then accent")
            << QStringLiteral("a\u00EA") << QStringLiteral("A") << 1;
        QTest::newRow("two refused, one message")
            << QStringLiteral("\u00E9\u00E8") << QString() << 1;
    }
    void composedTextIsFiltered() {
        QFETCH(QString, committed);
        QFETCH(QString, kept);
        QFETCH(int, messages);
        for (const char* name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
            messages_.shown.clear();
            auto* edit = testing::NamedControls(main_).get<QLineEdit>(QString::fromLatin1(name));
            edit->clear();
            QInputMethodEvent preedit(QStringLiteral("^"), {});
            QCoreApplication::sendEvent(edit, &preedit);
            QInputMethodEvent commit;
            commit.setCommitString(committed);
            QCoreApplication::sendEvent(edit, &commit);
            QCOMPARE(edit->text(), kept);
            QCOMPARE(messages_.shown.size(), messages);
            if (messages > 0) {
                QCOMPARE(messages_.texts().first(), QStringLiteral("Please Enter Only Alphabet"));
            }
        }
    }

    // Ctrl+V types the control character 22 and is refused like any other; the box's own
    // context-menu paste is not filtered.
    void pasteKeyRefusedButMenuPasteUnfiltered() {
        auto* edit = testing::NamedControls(main_).get<QLineEdit>(QStringLiteral("txtLastName"));
        QGuiApplication::clipboard()->setText(QStringLiteral("o'neil-2"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Please Enter Only Alphabet")});
        messages_.shown.clear();
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("o'neil-2"));
        QVERIFY(messages_.shown.isEmpty());
    }

    void linkLabelsOpenTheirPages() {
        const std::array<std::pair<const char*, void (*)()>, 4> rows{{
            {"Label2", OpenFullBrandingPage},
            {"Label61", OpenHomeSite},
            {"lblCobrand", OpenCoBrandingPage},
            {"lblFullBrand", OpenFullBrandingPage},
        }};
        for (const auto& [name, open] : rows) {
            urls_->opened.clear();
            QTest::mouseClick(testing::NamedControls(main_).widget(QString::fromLatin1(name)),
                              Qt::LeftButton);
            QCOMPARE(urls_->opened.size(), 1);
            urls_->opened.clear();
            open();
            const QUrl expected = urls_->opened.value(0);
            urls_->opened.clear();
            QTest::mouseClick(testing::NamedControls(main_).widget(QString::fromLatin1(name)),
                              Qt::LeftButton);
            QCOMPARE(urls_->opened.value(0), expected);
        }
    }

    void menuBarAsLaidOut() {
        QMenuBar* bar = main_->menuBar();
        QStringList shown;
        for (QAction* action : bar->actions()) {
            if (action->isVisible()) {
                shown << action->text();
            }
        }
        QCOMPARE(shown, (QStringList{"&File", "&Help", "&Donate"}));
        QAction* makeMoney = main_->findChild<QAction*>(QStringLiteral("mnumakemoney"));
        QVERIFY(makeMoney);
        QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
        QVERIFY(!makeMoney->isVisible());
        QVERIFY(bar->actions().contains(makeMoney));

        auto* file = bar->findChild<QMenu*>(QStringLiteral("nuFile"));
        QVERIFY(file);
        QCOMPARE(file->title(), QStringLiteral("&File"));
        QStringList fileItems;
        for (QAction* action : file->actions()) {
            fileItems << action->objectName() + u'=' + action->text();
        }
        QCOMPARE(fileItems, (QStringList{"mnuNext=Get My Tolvenar Reading", "mnuExit=E&xit"}));
        auto* help = bar->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        QVERIFY(help);
        QStringList helpItems;
        for (QAction* action : help->actions()) {
            helpItems << action->objectName() + u'=' +
                             (action->isSeparator() ? "-" : action->text());
        }
        QCOMPARE(helpItems, (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                         "mnuFileSep1=-", "mnuUpdate=&Check for Software Update",
                                         "mnuFileSep2=-", "mnuAbout=&About Software"}));
        for (QAction* action : file->actions() + help->actions()) {
            QVERIFY(action->shortcut().isEmpty());
        }
    }

    void menuLinksOpenTheirPages() {
        const std::array<std::pair<const char*, void (*)()>, 5> rows{{
            {"mnuOnline", OpenOnlineHelpPage},
            {"mnuVisit", OpenHomeSite},
            {"mnuUpdate", OpenDownloadPage},
            {"mnuDonate", OpenDonationPage},
            {"mnumakemoney", OpenFullBrandingPage},
        }};
        QSet<QUrl> distinct;
        for (const auto& [name, open] : rows) {
            urls_->opened.clear();
            open();
            const QUrl expected = urls_->opened.value(0);
            urls_->opened.clear();
            main_->findChild<QAction*>(QString::fromLatin1(name))->trigger();
            QCOMPARE(urls_->opened, QList<QUrl>{expected});
            distinct.insert(expected);
        }
        QCOMPARE(distinct.size(), 5);
    }

    // cmdNext and mnuNext run the same request: an empty first name is refused the same way.
    void buttonAndMenuAskForTheSameReading() {
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        // 0: a click, 1: the menu, 2: Enter on the focused button, 3: Space on it.
        for (int way = 0; way < 4; ++way) {
            messages_.shown.clear();
            auto* next = testing::NamedControls(main_).get<QPushButton>(QStringLiteral("cmdNext"));
            testing::NamedControls(main_).widget(QStringLiteral("cboYear"))->setFocus();
            if (way == 0) {
                next->click();
            } else if (way == 1) {
                main_->findChild<QAction*>(QStringLiteral("mnuNext"))->trigger();
            } else {
                next->setFocus();
                QTest::keyClick(next, way == 2 ? Qt::Key_Return : Qt::Key_Space);
            }
            QCOMPARE(messages_.texts(),
                     QStringList{QStringLiteral("Please Enter Your First Name")});
            QCOMPARE(QApplication::focusWidget(),
                     testing::NamedControls(main_).widget(QStringLiteral("txtFirstName")));
        }
    }

    void focusGoesWhereARefusalSays() {
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        const std::array<std::pair<InputFocus, const char*>, 5> rows{{
            {InputFocus::FirstName, "txtFirstName"},
            {InputFocus::LastName, "txtLastName"},
            {InputFocus::Day, "cboDate"},
            {InputFocus::Month, "cboMonth"},
            {InputFocus::Year, "cboYear"},
        }};
        for (const auto& [target, name] : rows) {
            testing::NamedControls(main_).widget(QStringLiteral("cmdNext"))->setFocus();
            main_->focusControl(target);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        main_->focusControl(InputFocus::None);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cboYear"));
    }

    void tabFromNextReachesTheHiddenExit() {
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtFirstName"));
        QWidget* next = testing::NamedControls(main_).widget(QStringLiteral("cmdNext"));
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdExit"));
        // Space there acts as Exit.
        QPointer<InputWindow> window = main_;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // Every way of closing runs the closing steps (the refer-a-friend window) and unloads.
    void closingShowsReferAFriendAndUnloads_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("cmdExit") << 0;
        QTest::newRow("mnuExit") << 1;
        QTest::newRow("close box") << 2;
    }
    void closingShowsReferAFriendAndUnloads() {
        QFETCH(int, way);
        main_->show();
        QPointer<InputWindow> window = main_;
        switch (way) {
            case 0:
                testing::NamedControls(main_).get<QPushButton>(QStringLiteral("cmdExit"))->click();
                break;
            case 1:
                main_->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
                break;
            default:
                main_->close();
                break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!windows_->loadedInputWindow());
        QVERIFY(windows_->loadedReferFriendWindow());
        QVERIFY(windows_->loadedReferFriendWindow()->isVisible());
    }

    void entriesKeptWhileHidden() {
        main_->show();
        auto* first = testing::NamedControls(main_).get<QLineEdit>(QStringLiteral("txtFirstName"));
        QTest::keyClicks(first, QStringLiteral("eva"));
        testing::NamedControls(main_)
            .get<QComboBox>(QStringLiteral("cboDate"))
            ->setCurrentIndex(11);
        main_->hide();
        main_->show();
        QCOMPARE(&windows_->inputWindow(), main_);
        QCOMPARE(first->text(), QStringLiteral("EVA"));
        QCOMPARE(main_->readBirthDetails().DayIndex, 11);
    }

  private:
    std::unique_ptr<QTemporaryDir> settingsFolder_;
    std::unique_ptr<ProgramWindows> windows_;
    InputWindow* main_ = nullptr;
    testing::MessageRecorder messages_;
    std::unique_ptr<UrlRecorder> urls_;
};

QTEST_MAIN(InputWindowTest)
#include "input_window_test.moc"
