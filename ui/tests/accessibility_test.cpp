// Accessibility of the four windows: every control that takes the keyboard focus and every
// picture has a name a screen reader can say, the reading's pictures are named after what they
// show, and the link labels are keyboard stops after the existing Tab order, opened with Enter.
#include "display_harness.h"

#include "ui/about_window.h"
#include "ui/reading_request.h"
#include "ui/tests/window_checks.h"
#include "web/links.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace tolvenar;
using namespace tolvenar::testing;

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Controls Tab can reach (a container that hands the focus to a part counts as that part),
// and pictures.
QList<QWidget*> NamedParts(QWidget* window) {
    QList<QWidget*> parts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool focusable = (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool picture = label && !label->pixmap().isNull();
        // The lists' pop-ups are windows of their own, named through their lists.
        if ((focusable || picture) && widget->window() == window) {
            parts.append(widget);
        }
    }
    return parts;
}

void CheckEveryPartNamed(QWidget* window) {
    const QList<QWidget*> parts = NamedParts(window);
    QVERIFY(!parts.isEmpty());
    for (QWidget* widget : parts) {
        const QString what = window->objectName() + QLatin1Char('/') + widget->objectName() +
                             QLatin1Char(' ') + QLatin1String(widget->metaObject()->className());
        QVERIFY2(!AccessibleName(widget).trimmed().isEmpty(), qPrintable(what));
    }
}

void CheckNames(const testing::NamedControls& controls,
                std::initializer_list<std::pair<const char*, const char*>> expected) {
    for (const auto& [name, said] : expected) {
        QWidget* widget = controls.widget(QString::fromLatin1(name));
        QVERIFY2(widget, name);
        // Qt on Linux says a drop-down list's current entry as its name and hands its own
        // name to the screen reader by relation.
        const QString shown =
            qobject_cast<QComboBox*>(widget) ? widget->accessibleName() : AccessibleName(widget);
        QCOMPARE(shown, QString::fromUtf8(said));
    }
}

// The objectNames of the controls that Tab visits from the focused one until it comes back.
QStringList TabStops(QWidget* window, QWidget* first) {
    first->setFocus(Qt::TabFocusReason);
    QStringList stops;
    for (int i = 0; i < 40; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || (i > 0 && focused == first)) {
            break;
        }
        stops.append(testing::FocusOwner(focused)->objectName());
        QTest::keyClick(window, Qt::Key_Tab);
    }
    return stops;
}

// Presses Enter on a link label that has the focus and returns the page it opened.
QUrl OpenWithEnter(UrlRecorder& urls, QWidget* link) {
    urls.opened.clear();
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Return);
    return urls.opened.isEmpty() ? QUrl() : urls.opened.last();
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void everyFocusableControlAndPictureIsNamed();
    void namesFollowCaptionsAndLabels();
    void readingPicturesAreNamedAfterWhatTheyShow_data();
    void readingPicturesAreNamedAfterWhatTheyShow();
    void linkLabelsAreKeyboardStopsAfterTheLayoutOrder();
    void enterOnALinkLabelOpensItsPage();
    void aFocusedLinkIsALinkNamedAsItsLabel();
};

void AccessibilityTest::everyFocusableControlAndPictureIsNamed() {
    ProgramRun run;
    CheckEveryPartNamed(&run.main());
    run.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), 0, 19, 1990);
    RequestReading(*run.windows);
    QVERIFY(run.display());
    CheckEveryPartNamed(run.display());
    AboutWindow about(run.display());
    CheckEveryPartNamed(&about);
    CheckEveryPartNamed(&run.windows->referFriendWindow());
}

void AccessibilityTest::namesFollowCaptionsAndLabels() {
    ProgramRun run;
    CheckNames(testing::NamedControls(&run.main()),
               {{"txtFirstName", "First Name"},
                {"txtMiddleName", "Middle Name"},
                {"txtLastName", "Last Name"},
                {"cboMonth", "Month of Birth"},
                {"cboDate", "Day of Birth"},
                {"cboYear", "Year of Birth"},
                {"cmdNext", "Get My Tolvenar Reading"},
                {"cmdExit", "Exit"},
                // "&&" is said as one ampersand.
                {"lblCobrand",
                 "Co-brand this software for your site.  Increase loyalty and traffic to your "
                 "site. Put your site's name &  link here. See \"Help\" for details.    Click Here "
                 "for more info on co-branding."}});
    DisplayWindow& display = run.windows->displayWindow();
    CheckNames(testing::NamedControls(&display),
               {{"cmdBack", "Back"},
                {"txtSunSignPositiveTraits", "Positive Traits"},
                {"txtSunSignNegativeTraits", "Negative Traits"},
                {"txtBodyPosition", "Body Position"},
                {"txtHandPosition", "Hand Position"},
                {"txtAboutRuneStone", "About Your Rune Stone"},
                {"txtAssociateMoreAboutRuneStone", "About Your Rune Stone Associated With Planet"},
                {"picM", "Body position"},
                {"picH", "Hand position"},
                {"Label14", "About Your Rune Stone"}});
    AboutWindow about(&display);
    CheckNames(testing::NamedControls(&about), {{"Picture1", "Tolvenar"}, {"cmdOK", "OK"}});

    testing::FreshReferFriendWindow nag;
    const std::pair<const char*, const char*> nagNames[] = {
        {"Picture1", "Tolvenar"},
        {"txtName", "Your Name"},
        {"txtEmail", "Your Email Address"},
        {"txtFriendName", "Friend's Name"},
        {"txtFriendEmail", "Friend's Email Address"},
        {"txtMessage", "Your Message"},
        {"cmdSubmit", "Refer A Friend Now"},
        {"cmdClose", "Exit"},
        {"lblGoToHome", "Click Here To Visit Orlenta Softwares"},
    };
    for (const auto& [name, said] : nagNames) {
        QWidget* widget = nag.control(name);
        QVERIFY2(widget, name);
        QCOMPARE(AccessibleName(widget), QString::fromUtf8(said));
    }
    // A name box keeps its name whatever the user types into it.
    auto* first = run.main().findChild<QLineEdit*>(QStringLiteral("txtFirstName"));
    first->setText(QStringLiteral("ADA"));
    QCOMPARE(AccessibleName(first), QStringLiteral("First Name"));
}

void AccessibilityTest::readingPicturesAreNamedAfterWhatTheyShow_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("rune");
    QTest::addColumn<QString>("planetRune");
    QTest::newRow("20 January") << 0 << 20 << "Aquarius"
                                << "Hagalaz"
                                << "Perthro";
    // Another sign after the first: no name of the earlier reading stays.
    QTest::newRow("1 November") << 10 << 1 << "Scorpio"
                                << "Eihwaz"
                                << "Thurisaz";
}

void AccessibilityTest::readingPicturesAreNamedAfterWhatTheyShow() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, sign);
    QFETCH(QString, rune);
    QFETCH(QString, planetRune);
    ProgramRun run;
    // An Aquarius reading first, so that a second reading must replace its names.
    run.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), 0, 19, 1990);
    RequestReading(*run.windows);
    run.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), month, day - 1, 1990);
    RequestReading(*run.windows);
    QVERIFY(run.display());
    const testing::NamedControls controls(run.display());
    const QString expected[][2] = {
        {QStringLiteral("picSunSign"), sign},
        {QStringLiteral("picStone"), rune},
        {QStringLiteral("picStonewithplanet"), planetRune},
        {QStringLiteral("picM"), QStringLiteral("Body position")},
        {QStringLiteral("picH"), QStringLiteral("Hand position")},
    };
    for (const auto& [name, said] : expected) {
        QCOMPARE(AccessibleName(controls.widget(name)), said);
    }
    QCOMPARE(controls.get<QLabel>(QStringLiteral("lblSunSign"))->text(), sign);
}

void AccessibilityTest::linkLabelsAreKeyboardStopsAfterTheLayoutOrder() {
    ProgramRun run;
    QVERIFY(ShowActive(&run.main()));
    const testing::NamedControls main(&run.main());
    // The offer label behind the other one is no stop.
    QCOMPARE(TabStops(&run.main(), main.widget(QStringLiteral("txtFirstName"))),
             (QStringList{"txtFirstName", "txtMiddleName", "txtLastName", "cboMonth", "cboDate",
                          "cboYear", "cmdNext", "cmdExit", "Label2", "Label61", "lblCobrand"}));
    main.widget(QStringLiteral("lblFullBrand"))->raise();
    QVERIFY(TabStops(&run.main(), main.widget(QStringLiteral("txtFirstName")))
                .endsWith(QStringLiteral("lblFullBrand")));

    run.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), 0, 19, 1990);
    RequestReading(*run.windows);
    QVERIFY(run.display() && QTest::qWaitForWindowActive(run.display()));
    const testing::NamedControls display(run.display());
    // Page 2 is shown: the boxes of the other pages are no stops, its two link headings are.
    QCOMPARE(
        TabStops(run.display(), display.widget(QStringLiteral("cmdBack"))),
        (QStringList{"cmdBack", "SSTab1", "txtAboutRuneStone", "txtAssociateMoreAboutRuneStone",
                     "Label61", "lblCobrand", "Label19", "Label14"}));

    testing::FreshReferFriendWindow nag;
    QVERIFY(ShowActive(nag.window));
    QCOMPARE(TabStops(nag.window, nag.control("cmdClose")),
             (QStringList{"cmdClose", "Check1", "txtName", "cmdSubmit", "txtEmail",
                          "txtFriendEmail", "txtFriendName", "txtMessage", "lblGoToHome"}));
}

void AccessibilityTest::enterOnALinkLabelOpensItsPage() {
    UrlRecorder urls;
    ProgramRun run;
    QVERIFY(ShowActive(&run.main()));
    const testing::NamedControls main(&run.main());
    QCOMPARE(OpenWithEnter(urls, main.widget(QStringLiteral("Label61"))),
             urls.addressOf(OpenHomeSite));
    QCOMPARE(OpenWithEnter(urls, main.widget(QStringLiteral("lblCobrand"))),
             urls.addressOf(OpenCoBrandingPage));

    AboutWindow about(&run.main());
    QVERIFY(ShowActive(&about));
    // Enter on a focused link opens it and leaves the window, whose default button is OK.
    QCOMPARE(OpenWithEnter(urls, about.findChild<QLabel*>(QStringLiteral("lblCoBrand"))),
             urls.addressOf(OpenFullBrandingPage));
    QVERIFY(about.isVisible());
    about.close();

    testing::FreshReferFriendWindow nag;
    QVERIFY(ShowActive(nag.window));
    // The fresh window records the pages it opens itself.
    QCOMPARE(OpenWithEnter(nag.urls, nag.control("lblGoToHome")),
             nag.urls.addressOf(OpenSoftwareCataloguePage));
    // A key that is not Space or Enter opens nothing.
    nag.urls.opened.clear();
    QTest::keyClick(nag.control("lblGoToHome"), Qt::Key_A);
    QVERIFY(nag.urls.opened.isEmpty());
}

// The focus child of a link label draws the dotted rectangle and reaches screen readers as a
// link with the label's name; the label itself stays a plain label, which never takes the focus.
void AccessibilityTest::aFocusedLinkIsALinkNamedAsItsLabel() {
    ProgramRun run;
    QVERIFY(ShowActive(&run.main()));
    for (const char* name : {"Label61", "lblCobrand", "Label2"}) {
        QWidget* link = testing::NamedControls(&run.main()).widget(QString::fromLatin1(name));
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
        testing::NamedControls(&run.main()).widget(QStringLiteral("cmdNext"))->setFocus();
        const QImage unfocused = link->grab().toImage();
        link->setFocus(Qt::TabFocusReason);
        QVERIFY2(link->hasFocus(), name);
        QVERIFY2(link->grab().toImage() != unfocused, "no focus rectangle drawn");
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused != link && focused->parentWidget() == link, name);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(focused);
        QVERIFY2(said, name);
        QCOMPARE(said->role(), QAccessible::Link);
        QCOMPARE(said->text(QAccessible::Name), AccessibleName(link));
        QVERIFY(!said->text(QAccessible::Name).trimmed().isEmpty());
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
