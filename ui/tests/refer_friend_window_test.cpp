// The refer-a-friend window: its layout, the support message drawn at load, the placeholder
// boxes, refused typed spaces, the referral through the form, and its links and exit.
#include "ui/refer_friend_window.h"
#include "test_support/expected_hosts.h"
#include "test_support/message_recorder.h"
#include "test_support/url_recorder.h"
#include "ui/kit/hand_cursor.h"
#include "ui/process_end.h"
#include "ui/random_number.h"
#include "ui/tests/window_checks.h"
#include "web/referral.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace tolvenar {

using namespace tolvenar::testing;

namespace {

const QString kMain = QStringLiteral(TEST_MAIN_SITE_HOST);

// The four support messages word for word, each naming the community site (kMain): support
// through regular visits; visits that keep the programs going; a free forum on esoteric
// subjects; the site needs the user's help.
QString ExpectedSupportMessage(int number) {
    static const QString kTexts[] = {
        QStringLiteral("Programs like this one can only be made and kept up with your support. "
                       "The best support is to visit %1 regularly and take part in its "
                       "discussions and other activities."),
        QStringLiteral("Please visit %1 regularly and support it by taking part in its "
                       "discussions and activities. Without such regular visits our programs "
                       "cannot be supported and maintained."),
        QStringLiteral("%1 is a free online discussion forum on esoteric subjects. Please visit "
                       "it regularly to help us develop and maintain this program."),
        QStringLiteral("%1 needs your help! Regular visits and taking part in its discussions "
                       "and activities help us maintain this program and develop more programs "
                       "for you."),
    };
    return kTexts[number].arg(kMain);
}

}  // namespace

class ReferFriendWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void windowChrome() {
        FreshReferFriendWindow f;
        QCOMPARE(f.window->objectName(), QStringLiteral("frmNagScreen2"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Tolvenar v1.0"));
        QCOMPARE(f.window->size(), QSize(741, 315));
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
        const Qt::WindowFlags flags = f.window->windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(f.window->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
        QVERIFY(f.window->testAttribute(Qt::WA_DeleteOnClose));
    }

    // objectName → type, container, place and size in pixels, text. Labels that size
    // themselves to their caption are checked by their top left corner only.
    void controlsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("autoSized");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* type, const char* container, QRect geometry,
                      bool autoSized, const QString& text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(type)
                                << QString::fromLatin1(container) << geometry << autoSized << text;
        };
        const QString window = QStringLiteral("frmNagScreen2");
        row("Picture1", "QLabel", "frmNagScreen2", {24, 8, 36, 36}, false, QString());
        row("Label1", "QLabel", "frmNagScreen2", {72, 16, 0, 0}, true, "Tolvenar v1.0");
        row("Label2", "QLabel", "frmNagScreen2", {8, 56, 465, 73}, false,
            ExpectedSupportMessage(0));
        row("Check1", "QPushButton", "frmNagScreen2", {2, 136, 479, 37}, false,
            "Visit " + kMain + " now!");
        row("cmdClose", "QPushButton", "frmNagScreen2", {400, 184, 83, 25}, false, "E&xit");
        row("Frame2", "QGroupBox", "frmNagScreen2", {8, 216, 471, 97}, false, "Refer A Friend");
        row("txtName", "QLineEdit", "Frame2", {6, 24, 225, 19}, false, "Your Name");
        row("txtEmail", "QLineEdit", "Frame2", {240, 24, 225, 19}, false, "Your Email Address");
        row("txtFriendName", "QLineEdit", "Frame2", {6, 48, 225, 19}, false, "Friend's Name");
        row("txtFriendEmail", "QLineEdit", "Frame2", {240, 48, 225, 19}, false,
            "Friend's Email Address");
        row("cmdSubmit", "QPushButton", "Frame2", {128, 72, 225, 19}, false, "Refer A Friend &Now");
        row("txtMessage", "QPlainTextEdit", "Frame2", {320, 240, 121, 33}, false, "Your Message\n");
        row("Frame6", "QGroupBox", "frmNagScreen2", {488, 8, 249, 305}, false,
            "Download Orlenta Softwares");
        row("Label3", "QLabel", "Frame6", {8, 24, 233, 257}, false, QString());
        row("lblGoToHome", "QLabel", "Frame6", {5, 283, 0, 0}, true,
            "Click Here To Visit Orlenta Softwares");
    }
    void controlsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(bool, autoSized);
        QFETCH(QString, text);
        FreshReferFriendWindow f;
        QWidget* widget = f.control(qPrintable(name));
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), type);
        QCOMPARE(widget->parentWidget()->objectName(), container);
        if (autoSized) {
            QCOMPARE(widget->pos(), geometry.topLeft());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        if (!text.isEmpty()) {
            QCOMPARE(TextOf(widget), text);
        }
    }

    // The form's boxes have no length limit: Qt's default of 32767 characters would cut a paste.
    void boxesTakeLongTexts() {
        FreshReferFriendWindow f;
        const QString longText(40000, u'A');
        for (const char* name : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"}) {
            f.edit(name)->setText(longText);
            QCOMPARE(f.edit(name)->text().size(), longText.size());
        }
    }

    void texts() {
        FreshReferFriendWindow f;
        const QString label3 = f.control<QLabel>("Label3")->text();
        QCOMPARE(label3.count(QStringLiteral("\n\n")), 1);  // two paragraphs
        QVERIFY(label3.contains(kMain));
        for (const char* topic : {"astrology", "psychic", "tarot", "numerology", "occult"}) {
            QVERIFY2(label3.contains(QLatin1String(topic)), topic);
        }
        QVERIFY(f.control<QPushButton>("Check1")->isCheckable());
        QVERIFY(!f.control<QPushButton>("Check1")->isChecked());
        QVERIFY(f.message()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(!f.control<QLabel>("Picture1")->pixmap().isNull());
    }

    // Nothing a user reads is cut: wrapped texts fit their height, one-line texts their width,
    // and every visible control lies inside its container.
    void nothingReadableIsCut() {
        FreshReferFriendWindow f;
        for (int n = 0; n < kSupportMessageCount; ++n) {
            auto* label2 = f.control<QLabel>("Label2");
            label2->setText(SupportMessage(n));
            QVERIFY2(label2->heightForWidth(label2->width()) <= label2->height(),
                     qPrintable(SupportMessage(n)));
        }
        auto* label3 = f.control<QLabel>("Label3");
        QVERIFY(label3->heightForWidth(label3->width()) <= label3->height());
        for (const char* name : {"Check1", "cmdClose", "cmdSubmit"}) {
            auto* button = f.control<QPushButton>(name);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                     name);
        }
        for (const char* name :
             {"Picture1", "Label1", "Label2", "Check1", "cmdClose", "Frame2", "txtName", "txtEmail",
              "txtFriendName", "txtFriendEmail", "cmdSubmit", "Frame6", "Label3", "lblGoToHome"}) {
            QWidget* widget = f.control(name);
            QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), name);
        }
        // The message box lies below the frame's visible part, never seen.
        QVERIFY(!f.control("Frame2")->rect().intersects(f.message()->geometry()));
    }

    void tabOrder() {
        FreshReferFriendWindow f;
        QCOMPARE(FocusChain(f.window),
                 (QStringList{"cmdClose", "Check1", "txtName", "cmdSubmit", "txtEmail",
                              "txtFriendEmail", "txtFriendName", "txtMessage", "lblGoToHome"}));
        QVERIFY(f.message()->tabChangesFocus());
    }

    void linkControlsShowTheColourHand() {
        SetHandCursorFactory([](LinkCursor kind) {
            return QCursor(kind == LinkCursor::HandColour ? Qt::CrossCursor : Qt::WaitCursor);
        });
        FreshReferFriendWindow f;
        for (const char* name : {"Check1", "lblGoToHome"}) {
            QCOMPARE(testing::PointerOver(f.control(name)).shape(), Qt::CrossCursor);
        }
        QCOMPARE(testing::PointerOver(f.control("cmdSubmit")).shape(), Qt::ArrowCursor);
        SetHandCursorFactory({});
    }

    void supportMessageDrawnAtLoad_data() {
        QTest::addColumn<float>("random");
        QTest::addColumn<int>("number");
        QTest::newRow("0.0") << 0.0f << 0;
        QTest::newRow("0.25") << 0.25f << 1;
        QTest::newRow("0.5") << 0.5f << 2;
        QTest::newRow("0.99") << 0.99f << 3;
        QTest::newRow("just below 1") << 0.99999994f << 3;
    }
    void supportMessageDrawnAtLoad() {
        QFETCH(float, random);
        QFETCH(int, number);
        FreshReferFriendWindow f(random);
        QCOMPARE(f.control<QLabel>("Label2")->text(), ExpectedSupportMessage(number));
        // Shown again later, the window keeps the message of its load.
        SetRandomSource([] { return 0.0f; });
        f.window->show();
        f.window->hide();
        f.window->show();
        QCOMPARE(f.control<QLabel>("Label2")->text(), ExpectedSupportMessage(number));
    }

    // The message the window shows is the one drawn at load, not at its first showing.
    void messageIsDrawnAtLoad() {
        SetRandomSource([] { return 0.5f; });
        SetProcessEnd([] {});
        QPointer<ReferFriendWindow> window = new ReferFriendWindow();
        SetRandomSource([] { return 0.0f; });
        window->show();
        auto* label2 = window->findChild<QLabel*>(QStringLiteral("Label2"));
        QVERIFY(label2 && label2->isVisible());
        QCOMPARE(label2->text(), ExpectedSupportMessage(2));
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("cmdClose"))->isVisible());
        delete window.data();
        SetRandomSource({});
        SetProcessEnd({});
    }

    void fourDistinctSupportMessagesNameTheSite() {
        QCOMPARE(kSupportMessageCount, 4);
        QStringList messages;
        for (int n = 0; n < kSupportMessageCount; ++n) {
            QCOMPARE(SupportMessage(n), ExpectedSupportMessage(n));
            QVERIFY(SupportMessage(n).contains(kMain));
            QVERIFY(!messages.contains(SupportMessage(n)));
            messages.append(SupportMessage(n));
        }
    }

    // Box, text it holds before the focus comes, text after the focus came, text left in it,
    // text after the focus left.
    void placeholders_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("onEnter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("onLeave");
        QTest::newRow("name placeholder clears and returns") << "txtName"
                                                             << "Your Name"
                                                             << ""
                                                             << ""
                                                             << "Your Name";
        QTest::newRow("placeholder with spaces clears") << "txtName"
                                                        << "  Your Name "
                                                        << ""
                                                        << "   "
                                                        << "Your Name";
        QTest::newRow("placeholder in small letters stays") << "txtName"
                                                            << "your name"
                                                            << "your name"
                                                            << "your name"
                                                            << "your name";
        QTest::newRow("a name stays") << "txtName"
                                      << "Ann"
                                      << "Ann"
                                      << " Ann "
                                      << " Ann ";
        QTest::newRow("a tab is not empty") << "txtName"
                                            << "Ann"
                                            << "Ann"
                                            << "\t"
                                            << "\t";
        QTest::newRow("email") << "txtEmail"
                               << "Your Email Address"
                               << ""
                               << ""
                               << "Your Email Address";
        QTest::newRow("friend's name") << "txtFriendName"
                                       << "Friend's Name"
                                       << ""
                                       << ""
                                       << "Friend's Name";
        QTest::newRow("friend's email") << "txtFriendEmail"
                                        << "Friend's Email Address"
                                        << ""
                                        << ""
                                        << "Friend's Email Address";
        QTest::newRow("message with its line break is not the placeholder") << "txtMessage"
                                                                            << "Your Message\n"
                                                                            << "Your Message\n"
                                                                            << ""
                                                                            << "Your Message";
        QTest::newRow("bare message placeholder clears") << "txtMessage"
                                                         << "Your Message"
                                                         << ""
                                                         << "Hi"
                                                         << "Hi";
    }
    void placeholders() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, onEnter);
        QFETCH(QString, typed);
        QFETCH(QString, onLeave);
        FreshReferFriendWindow f;
        QVERIFY(f.showActive());
        QWidget* widget = f.control(qPrintable(box));
        auto setText = [widget](const QString& text) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                edit->setText(text);
            } else {
                qobject_cast<QPlainTextEdit*>(widget)->setPlainText(text);
            }
        };
        setText(before);
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        QCOMPARE(TextOf(widget), onEnter);
        setText(typed);
        f.control("cmdClose")->setFocus(Qt::TabFocusReason);
        QCOMPARE(TextOf(widget), onLeave);
    }

    // Switching to another window is no move inside the form: an emptied box stays empty.
    void leavingTheWindowKeepsAnEmptyBox() {
        FreshReferFriendWindow f;
        QVERIFY(f.showActive());
        f.edit("txtName")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.edit("txtName")->text(), QString());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(f.edit("txtName")->text(), QString());
    }

    void typedSpaceRefusedPastedSpaceKept_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("refused");
        QTest::newRow("email") << "txtEmail" << true;
        QTest::newRow("friend's email") << "txtFriendEmail" << true;
        QTest::newRow("name takes spaces") << "txtName" << false;
    }
    void typedSpaceRefusedPastedSpaceKept() {
        QFETCH(QString, box);
        QFETCH(bool, refused);
        FreshReferFriendWindow f;
        QVERIFY(f.showActive());
        QLineEdit* edit = f.edit(qPrintable(box));
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, "ann lee");
        QCOMPARE(edit->text(), refused ? QStringLiteral("annlee") : QStringLiteral("ann lee"));
        QCOMPARE(f.messages.shown.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(f.messages.shown[0].Text,
                     QStringLiteral("Email Address Cannot Contain Space"));
            QVERIFY(f.messages.shown[0].Icon == MessageIcon::Error);
        }
        QVERIFY(edit->hasFocus());

        edit->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("a b@c.d"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("a b@c.d"));
        QCOMPARE(f.messages.shown.size(), refused ? 1 : 0);
    }

    // The form sends what its boxes hold: the untouched message with CR LF, the pasted space,
    // and the same referral again on a second click; nothing in the window changes.
    void referralThroughTheForm() {
        FreshReferFriendWindow f;
        f.edit("txtName")->setText(QStringLiteral(" Ann "));
        f.edit("txtEmail")->setText(QStringLiteral("ann lee@example.org"));
        f.edit("txtFriendName")->setText(QStringLiteral("Bob"));
        f.edit("txtFriendEmail")->setText(QStringLiteral("bob@example.net"));
        auto* submit = f.control<QPushButton>("cmdSubmit");
        submit->click();
        submit->click();
        QCOMPARE(f.messages.shown.size(), 0);
        QCOMPARE(f.urls.opened.size(), 2);
        QCOMPARE(f.urls.opened[0], f.urls.opened[1]);
        const QUrlQuery query(f.urls.opened[0]);
        QCOMPARE(query.queryItemValue("taf1", QUrl::FullyDecoded), QStringLiteral("Ann"));
        QCOMPARE(query.queryItemValue("taf2", QUrl::FullyDecoded),
                 QStringLiteral("ann lee@example.org"));
        QCOMPARE(query.queryItemValue("taf3", QUrl::FullyDecoded),
                 QStringLiteral("Your Message\r\n"));
        QCOMPARE(f.edit("txtName")->text(), QStringLiteral(" Ann "));
        QVERIFY(f.window);
        QCOMPARE(f.processEnds, 0);
    }

    void typedLineBreaksTravelAsCrLf() {
        FreshReferFriendWindow f;
        f.edit("txtName")->setText(QStringLiteral("Ann"));
        f.edit("txtEmail")->setText(QStringLiteral("ann@example.org"));
        f.edit("txtFriendName")->setText(QStringLiteral("Bob"));
        f.edit("txtFriendEmail")->setText(QStringLiteral("bob@example.net"));
        f.message()->setPlainText(QStringLiteral("one\ntwo & three"));
        f.control<QPushButton>("cmdSubmit")->click();
        QCOMPARE(f.urls.opened.size(), 1);
        QCOMPARE(QUrlQuery(f.urls.opened[0]).queryItemValue("taf3", QUrl::FullyDecoded),
                 QStringLiteral("one\r\ntwo & three"));
    }

    void messageLeavesTheFormAsItWas() {
        FreshReferFriendWindow f;
        QVERIFY(f.showActive());
        f.edit("txtFriendName")->setFocus(Qt::TabFocusReason);
        f.control<QPushButton>("cmdSubmit")->click();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].Text, QStringLiteral("Please Enter Proper Email Address"));
        QVERIFY(f.urls.opened.isEmpty());
        QCOMPARE(f.edit("txtEmail")->text(), QStringLiteral("Your Email Address"));
        QCOMPARE(f.message()->toPlainText(), QStringLiteral("Your Message\n"));
        QVERIFY(f.edit("txtFriendName")->hasFocus());
    }

    void check1OpensTheSiteOnceAndUnticks() {
        FreshReferFriendWindow f;
        auto* check1 = f.control<QPushButton>("Check1");
        check1->click();
        QCOMPARE(f.urls.opened.size(), 1);
        QCOMPARE(f.urls.opened[0].toString(), "https://" + kMain);
        QVERIFY(!check1->isChecked());
        check1->click();
        QCOMPARE(f.urls.opened.size(), 2);
        QVERIFY(!check1->isChecked());
    }

    void lblGoToHomeOpensTheCatalogue() {
        FreshReferFriendWindow f;
        QVERIFY(f.showActive());
        QTest::mouseClick(f.control("lblGoToHome"), Qt::LeftButton);
        QCOMPARE(f.urls.opened.size(), 1);
        QCOMPARE(f.urls.opened[0].toString(), "https://" + kMain + "/Orlentasoftwares");
    }

    void exitButtonAndClosingEndTheProgram_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("E&xit") << true;
        QTest::newRow("close box") << false;
    }
    void exitButtonAndClosingEndTheProgram() {
        QFETCH(bool, byButton);
        FreshReferFriendWindow f;
        f.window->show();
        if (byButton) {
            f.control<QPushButton>("cmdClose")->click();
        } else {
            f.window->close();
        }
        QCOMPARE(f.processEnds, 1);
        QVERIFY(!f.window || !f.window->isVisible());
        // Released after its handler returned, not inside it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.window);
        QCOMPARE(f.processEnds, 1);
        QVERIFY(f.urls.opened.isEmpty());
    }
};

}  // namespace tolvenar

QTEST_MAIN(tolvenar::ReferFriendWindowTest)
#include "refer_friend_window_test.moc"
