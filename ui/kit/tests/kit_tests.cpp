// The window kit: twips, captions, layout tables, menu tables and window chrome.
#include "ui/kit/captions.h"
#include "ui/kit/control_table.h"
#include "ui/kit/fonts.h"
#include "ui/kit/menu_table.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_chrome.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

using namespace tolvenar;

// A picture box that takes its picture's size, as the display window's sign picture does.
constexpr ControlSpec kAutoPictureBox{.name = "picAuto",
                                      .kind = ControlKind::PictureBox,
                                      .width = 1695,
                                      .height = 2265,
                                      .flags = kAutoSize};

class KitTests : public QObject {
    Q_OBJECT
  private slots:
    void twipsRoundToNearestPixel_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width") << 7455 << 497;
        QTest::newRow("exact") << 15 << 1;
        QTest::newRow("below half") << 187 << 12;
        QTest::newRow("half rounds up") << 188 << 13;
        QTest::newRow("negative") << -60 << -4;
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsRoundToNearestPixel() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips), pixels);
    }

    // Each face names exactly one family, an installed one where any candidate is installed: a
    // list of families costs a fontconfig fallback search per size and weight.
    void mappedFontsNameOneInstalledFamily_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Verdana") << int(FontFace::Verdana) << false;
        QTest::newRow("Verdana bold") << int(FontFace::Verdana) << true;
        QTest::newRow("MS Sans Serif") << int(FontFace::MsSansSerif) << false;
    }
    void mappedFontsNameOneInstalledFamily() {
        QFETCH(int, face);
        QFETCH(bool, bold);
        const QFont font = MapFont(FontSpec{FontFace(face), 9.75, bold, true});
        QCOMPARE(font.families().size(), 1);
        QVERIFY2(QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive),
                 qPrintable(font.family()));
        QCOMPARE(QFontInfo(font).family(), font.family());
        QCOMPARE(font.pixelSize(), 13);
        QCOMPARE(font.bold(), bold);
        QVERIFY(font.underline());
    }

    void labelTextDoublesAndAccelerators_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("double ampersand") << "name &&  link"
                                          << "name &  link";
        QTest::newRow("accelerator dropped") << "E&xit"
                                             << "Exit";
        QTest::newRow("trailing ampersand") << "a&"
                                            << "a";
        QTest::newRow("triple") << "a&&&b"
                                << "a&b";
        QTest::newRow("plain") << " First Name"
                               << " First Name";
    }
    void labelTextDoublesAndAccelerators() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(LabelText(caption), shown);
    }

    // Children take the window font, not their frame's; parents are found by name; the focus
    // order follows tabIndex, not table order.
    void buildControlsParentsFontsAndTabOrder() {
        static const ControlSpec table[] = {
            {.name = "fraBox",
             .kind = ControlKind::EtchedFrame,
             .text = "Box",
             .left = 150,
             .top = 150,
             .width = 3000,
             .height = 1500,
             .font = FontSpec{FontFace::Verdana, 8.25, true, false},
             .tabIndex = 5},
            {.name = "txtSecond",
             .kind = ControlKind::LineEdit,
             .parent = "fraBox",
             .left = 150,
             .top = 300,
             .width = 1500,
             .height = 300,
             .tabIndex = 1},
            {.name = "txtFirst",
             .kind = ControlKind::LineEdit,
             .parent = "fraBox",
             .left = 150,
             .top = 750,
             .width = 1500,
             .height = 300,
             .tabIndex = 0},
            {.name = "cmdHidden",
             .kind = ControlKind::PushButton,
             .text = "E&xit",
             .left = 0,
             .top = 9000,
             .width = 900,
             .height = 300,
             .tabIndex = 2},
        };
        QWidget client;
        BuiltControls controls;
        BuildControls(&client, FontSpec{FontFace::MsSansSerif, 8.25}, table, controls);

        QLineEdit* first = controls.get<QLineEdit>("txtFirst");
        QLineEdit* second = controls.get<QLineEdit>("txtSecond");
        QPushButton* hidden = controls.get<QPushButton>("cmdHidden");
        QVERIFY(first && second && hidden);
        QCOMPARE(first->parentWidget(), controls.widget("fraBox"));
        const QString longText(40000, u'A');  // beyond Qt's default limit of 32767
        first->setText(longText);
        QCOMPARE(first->text().size(), longText.size());
        QCOMPARE(first->geometry(), QRect(10, 50, 100, 20));
        QVERIFY(controls.widget("fraBox")->font().bold());
        QVERIFY(!first->font().bold());
        QCOMPARE(first->nextInFocusChain(), second);
        QCOMPARE(second->nextInFocusChain(), hidden);
    }

    // Return, Enter and Space each press the focused button once, a toggle button included;
    // Return with a modifier does not.
    void focusedButtonsPressWithEnterAndSpace_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        for (ControlKind kind : {ControlKind::PushButton, ControlKind::CheckButton}) {
            const char* name = kind == ControlKind::PushButton ? "push" : "toggle";
            QTest::addRow("%s Return", name) << int(kind) << int(Qt::Key_Return) << 0 << 1;
            QTest::addRow("%s keypad Enter", name)
                << int(kind) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
            QTest::addRow("%s Space", name) << int(kind) << int(Qt::Key_Space) << 0 << 1;
            QTest::addRow("%s Ctrl+Return", name)
                << int(kind) << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        }
    }
    void focusedButtonsPressWithEnterAndSpace() {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        const ControlSpec table[] = {{.name = "cmdPress",
                                      .kind = static_cast<ControlKind>(kind),
                                      .text = "Press",
                                      .width = 900,
                                      .height = 300}};
        QWidget client;
        BuiltControls controls;
        BuildControls(&client, FontSpec{}, table, controls);
        auto* button = controls.get<QPushButton>("cmdPress");
        QVERIFY(button);
        client.show();
        QVERIFY(QTest::qWaitForWindowExposed(&client));
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(clicked.size(), presses);
        QCOMPARE(button->isChecked(), button->isCheckable() && presses == 1);
    }

    // Every frame draws a border that stands out on a navy window: a flat one a line in its
    // caption's colour, an etched one a grey line with a white one inside it.
    void framesDrawVisibleBordersOnDarkWindows_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRgb>("outer");
        QTest::addColumn<QRgb>("inner");
        const QRgb peach = Rgb(0xFFE0C0);
        const QRgb grey = qRgb(0x80, 0x80, 0x80);
        const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
        const QRgb navy = Rgb(0x150F53);
        QTest::newRow("flat with caption")
            << int(ControlKind::FlatFrame) << QStringLiteral("Details") << peach << navy;
        QTest::newRow("etched with caption")
            << int(ControlKind::EtchedFrame) << QStringLiteral("Name") << grey << white;
        QTest::newRow("etched without caption")
            << int(ControlKind::EtchedFrame) << QString() << grey << white;
    }
    void framesDrawVisibleBordersOnDarkWindows() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QRgb, outer);
        QFETCH(QRgb, inner);
        const QByteArray text = caption.toUtf8();
        const ControlSpec table[] = {{.name = "fraTest",
                                      .kind = static_cast<ControlKind>(kind),
                                      .text = text.constData(),
                                      .left = 150,
                                      .top = 150,
                                      .width = 3000,
                                      .height = 1500,
                                      .foreground = Rgb(0xFFE0C0)}};
        QWidget client;
        client.resize(240, 130);
        QPalette palette = client.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(Rgb(0x150F53)));
        client.setPalette(palette);
        client.setAutoFillBackground(true);
        BuiltControls controls;
        BuildControls(&client, FontSpec{}, table, controls);
        const QImage shot = client.grab().toImage();
        const QRect frame = controls.widget("fraTest")->geometry();
        const int y = frame.center().y();
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                       qAbs(qBlue(a) - qBlue(b)) <=
                   30;
        };
        const QRgb left = shot.pixel(frame.left(), y);
        const QRgb inside = shot.pixel(frame.left() + 1, y);
        QVERIFY2(near(left, outer), qPrintable(QColor(left).name()));
        QVERIFY2(near(inside, inner), qPrintable(QColor(inside).name()));
        // The bottom edge: the last row, or the one above it where an etched highlight follows.
        const QRgb last = shot.pixel(frame.center().x(), frame.bottom());
        const QRgb aboveLast = shot.pixel(frame.center().x(), frame.bottom() - 1);
        QVERIFY2(near(last, outer) || near(aboveLast, outer), qPrintable(QColor(last).name()));
    }

    void autosizeLabelGrowsToTheRightFixedOneDoesNot() {
        static const ControlSpec table[] = {
            {.name = "lblValue",
             .kind = ControlKind::Label,
             .text = "lblSunSign",
             .left = 300,
             .top = 300,
             .width = 1020,
             .height = 195,
             .flags = kAutoSize | kTransparent},
            {.name = "lblFixed",
             .kind = ControlKind::Label,
             .text = "x",
             .left = 300,
             .top = 900,
             .width = 1020,
             .height = 195,
             .flags = kWrap},
        };
        QWidget client;
        BuiltControls controls;
        BuildControls(&client, FontSpec{}, table, controls);
        QWidget* value = controls.widget("lblValue");
        const int before = value->width();
        SetCaption(value, "A much longer value than the placeholder caption");
        QCOMPARE(value->pos(), QPoint(20, 20));
        QVERIFY(value->width() > before);
        QCOMPARE(qobject_cast<QLabel*>(value)->wordWrap(), false);

        QWidget* fixed = controls.widget("lblFixed");
        SetCaption(fixed, "A much longer value than the placeholder caption");
        QCOMPARE(fixed->size(), QSize(68, 13));
        QCOMPARE(qobject_cast<QLabel*>(fixed)->text(),
                 QString("A much longer value than the placeholder caption"));
    }

    void pictureBoxesSizeToPictureOnlyWhenAutosizing() {
        static const ControlSpec table[] = {
            kAutoPictureBox,
            {.name = "picFixed", .kind = ControlKind::PictureBox, .width = 2640, .height = 2760},
        };
        QWidget client;
        BuiltControls controls;
        BuildControls(&client, FontSpec{}, table, controls);
        QPixmap tall(96, 216);
        tall.fill(Qt::black);
        SetPicture(controls.widget("picAuto"), tall);
        SetPicture(controls.widget("picFixed"), tall);
        QCOMPARE(controls.widget("picAuto")->size(), QSize(96, 216));
        QCOMPARE(controls.widget("picFixed")->size(), QSize(176, 184));
    }

    // A picture given for later is read once, when its box is first shown, and never when
    // another picture replaces it first; an autosizing box takes the given size at once.
    void picturesGivenForLaterAreReadWhenShown_data() {
        QTest::addColumn<bool>("replacedFirst");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<int>("reads");
        QTest::newRow("read when shown") << false << false << 1;
        QTest::newRow("replaced unread") << true << false << 0;
        QTest::newRow("already shown: read at once") << false << true << 1;
    }
    void picturesGivenForLaterAreReadWhenShown() {
        QFETCH(bool, replacedFirst);
        QFETCH(bool, shownBefore);
        QFETCH(int, reads);
        static const ControlSpec table[] = {
            kAutoPictureBox,
        };
        QWidget client;
        BuiltControls controls;
        BuildControls(&client, FontSpec{}, table, controls);
        auto* box = controls.get<QLabel>("picAuto");
        if (shownBefore) {
            client.show();
        }
        int read = 0;
        SetPictureWhenShown(box, QSize(40, 30), [&read] {
            ++read;
            QPixmap later(40, 30);
            later.fill(Qt::red);
            return later;
        });
        QCOMPARE(box->size(), QSize(40, 30));
        QCOMPARE(read, shownBefore ? 1 : 0);
        QPixmap replacement(20, 10);
        replacement.fill(Qt::blue);
        if (replacedFirst) {
            SetPicture(box, replacement);
        }
        client.show();
        client.hide();
        client.show();
        QCOMPARE(read, reads);
        QCOMPARE(box->pixmap().size(), replacedFirst ? QSize(20, 10) : QSize(40, 30));
        QCOMPARE(box->size(), box->pixmap().size());
    }

    void menuBarBuildsMenusBarCommandsAndHiddenEntries() {
        static const MenuSpec table[] = {
            {"nuFile", MenuKind::Menu, "&File"},
            {"mnuNext", MenuKind::Item, "Get My Tolvenar Reading"},
            {"mnuSep", MenuKind::Separator},
            {"mnuExit", MenuKind::Item, "E&xit"},
            {"mnuDonate", MenuKind::BarCommand, "&Donate"},
            {"mnumakemoney", MenuKind::BarCommand, "Make Money &Online", false},
        };
        QMenuBar bar;
        const auto actions = BuildMenuBar(&bar, table);
        QMenu* file = bar.findChild<QMenu*>("nuFile");
        QVERIFY(file);
        QCOMPARE(file->actions().size(), 3);
        QVERIFY(file->actions()[1]->isSeparator());
        QCOMPARE(actions["mnuExit"]->text(), QString("E&xit"));
        QVERIFY(actions["mnuDonate"]->menu() == nullptr);
        QVERIFY(bar.actions().contains(actions["mnuDonate"]));
        QVERIFY(!actions["mnumakemoney"]->isVisible());
    }

    void windowSpecFixesClientSizeAndDropsMinMaxButtons() {
        QMainWindow window;
        auto* client = new QWidget;
        window.setCentralWidget(client);
        window.menuBar()->addMenu("&File");
        const WindowSpec spec{"frmTest",     "Tolvenar v1.0", 7455,      4215,
                              Rgb(0x150F53), Rgb(0xFFFFFF),   FontSpec{}};
        ApplyWindowSpec(&window, client, spec, WindowRole::TopLevel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(client->size(), QSize(497, 281));
        QCOMPARE(window.windowTitle(), QString("Tolvenar v1.0"));
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }
};

QTEST_MAIN(KitTests)
#include "kit_tests.moc"
