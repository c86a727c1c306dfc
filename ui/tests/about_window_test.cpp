// The About window: layout, modal showing, Enter and Escape, its two links.
#include "ui/about_window.h"
#include "test_support/url_recorder.h"
#include "ui/kit/hand_cursor.h"
#include "ui/tests/window_checks.h"
#include "web/links.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include <array>

using namespace tolvenar;
using tolvenar::testing::ExpectedControl;
using tolvenar::testing::UrlRecorder;

namespace {

// clang-format off
const std::array<ExpectedControl, 8> kExpected{{
    {"Picture1",    "QLabel",      nullptr, {8, 8, 32, 32},      ""},
    {"Label2",      "QLabel",      nullptr, {56, 16, 0, 0},      "Tolvenar v1.0"},
    {"Label1",      "QLabel",      nullptr, {16, 48, 425, 77},
     "Tolvenar gives you the association between zodiac signs, rune stones and corresponding yoga postures. "
     "These postures make use of the shapes of the rune stones to help you energize yourself better. "
     "The goal of Tolvenar is to help you achieve the perfect balance between the mental, physical and "
     "emotional abilities of your personality. Copyright Orlenta Softwares."},
    {"lblHomePage", "QLabel",      nullptr, {136, 136, 0, 0},    "Visit our home page at www.orlenta.net"},
    {"Label3",      "QLabel",      nullptr, {24, 152, 417, 41},
     "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website."},
    {"lblCoBrand",  "QLabel",      nullptr, {272, 192, 0, 0},    "Click here for more details."},
    {"Line1",       "QWidget",     nullptr, {-4, 216, 460, 2},   ""},
    {"cmdOK",       "QPushButton", nullptr, {360, 224, 84, 23},  "&OK"},
}};
// clang-format on

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        urls_ = std::make_unique<UrlRecorder>();
        SetHandCursorFactory([](LinkCursor kind) {
            return QCursor(kind == LinkCursor::HandColour ? Qt::OpenHandCursor : Qt::ArrowCursor);
        });
    }
    void cleanupTestCase() { urls_.reset(); }

    void asLaidOut() {
        QWidget owner;
        AboutWindow about(&owner);
        QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about.windowTitle(), QStringLiteral("Tolvenar v1.0"));
        QCOMPARE(about.size(), QSize(455, 258));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QCOMPARE(about.palette().color(QPalette::Window), QColor(0x15, 0x0F, 0x53));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Owned by the window that opened it: a dialog without a task bar entry of its own.
        QCOMPARE(about.windowType(), Qt::Dialog);
        QCOMPARE(about.parentWidget(), &owner);
        testing::CheckControls(&about, &about, kExpected);
        QVERIFY(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());
        QVERIFY(about.findChildren<QMenuBar*>().isEmpty());
        for (const char* link : {"lblHomePage", "lblCoBrand"}) {
            QCOMPARE(testing::PointerOver(testing::Control(&about, link)).shape(),
                     Qt::OpenHandCursor);
        }
        about.show();
        testing::CheckLabelsUnclipped(&about);
    }

    void linksOpenTheirPages() {
        AboutWindow about;
        const std::array<std::pair<const char*, void (*)()>, 2> rows{{
            {"lblHomePage", OpenHomeSite},
            {"lblCoBrand", OpenFullBrandingPage},
        }};
        for (const auto& [name, open] : rows) {
            urls_->opened.clear();
            open();
            const QList<QUrl> expected = urls_->opened;
            urls_->opened.clear();
            QTest::mouseClick(testing::Control(&about, name), Qt::LeftButton);
            QCOMPARE(urls_->opened, expected);
        }
    }

    // ShowAbout blocks while its modal window is up; the key closes it and ShowAbout returns.
    void enterAndEscapeClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void enterAndEscapeClose() {
        QFETCH(int, key);
        QWidget owner;
        owner.show();
        bool modal = false;
        testing::ModalAnswer press([&](QWidget* about) {
            modal = about->isModal();
            QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key(key));
        });
        ShowAbout(&owner);
        QCOMPARE(press.Answered, QStringLiteral("frmAbout"));
        QVERIFY(modal);
        QVERIFY(!press.Forced);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(owner.findChildren<AboutWindow*>().isEmpty());
    }

  private:
    std::unique_ptr<UrlRecorder> urls_;
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
