// The window kit: twips, captions, fonts, the post-setup step of the .ui forms, the promoted
// controls, self-sizing captions and pictures.
#include "test_support/pointer_over.h"
#include "ui/kit/captioned_frame.h"
#include "ui/kit/captions.h"
#include "ui/kit/drop_down_list.h"
#include "ui/kit/fonts.h"
#include "ui/kit/form_setup.h"
#include "ui/kit/hand_cursor.h"
#include "ui/kit/program_style.h"
#include "ui/kit/push_button.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/self_sizing.h"
#include "ui/kit/theme.h"
#include "ui/kit/twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <memory>
#include <new>
#include <stdexcept>

using namespace tolvenar;

// A picture box as a .ui file describes it; `autoSize` makes it take its picture's size, as the
// display window's sign picture does.
QLabel* PictureBox(QWidget* parent, QRect geometry, bool autoSize) {
    auto* box = new QLabel(parent);
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setProperty(kAutoSizeProperty, autoSize);
    return box;
}

// A 240 x 130 window in the program's navy, as the frames are drawn on.
void PaintNavy(QWidget& client) {
    client.resize(240, 130);
    QPalette palette = client.palette();
    palette.setColor(QPalette::Window, QColor(0x15, 0x0F, 0x53));
    client.setPalette(palette);
    client.setAutoFillBackground(true);
}

// A captioned frame on `client` whose caption is peach, the colour of the windows' captions.
CaptionedFrame* PeachCaptionedFrame(QWidget& client, const QString& caption) {
    auto* frame = new CaptionedFrame(&client);
    frame->setTitle(caption);
    QPalette own = frame->palette();
    own.setColor(QPalette::WindowText, QColor(0xFF, 0xE0, 0xC0));
    frame->setPalette(own);
    return frame;
}

QFont LayoutFont(const char* family, int points, bool bold) {
    QFont font;
    font.setFamilies({QString::fromLatin1(family)});
    font.setPointSize(points);
    font.setBold(bold);
    font.setUnderline(false);
    return font;
}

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

    // Fonts a .ui file sets name a layout face and a whole point size; the post-setup step
    // gives each the installed face at its exact size, keeps bold as set (a child's own font
    // is not its frame's) and leaves inherited fonts alone.
    void finishSetupMapsOwnFontsToTheInstalledFace() {
        QWidget client;
        client.setFont(LayoutFont("MS Sans Serif", 8, false));
        client.setProperty(kPointSizeProperty, 8.25);
        auto* frame = new CaptionedFrame(&client);
        frame->setFont(LayoutFont("Verdana", 8, true));
        frame->setProperty(kPointSizeProperty, 8.25);
        auto* first = new QLineEdit(frame);
        first->setFont(LayoutFont("Verdana", 8, false));
        first->setProperty(kPointSizeProperty, 8.25);
        auto* large = new QLabel(&client);
        large->setFont(LayoutFont("Verdana", 12, true));
        auto* inherited = new QLabel(&client);
        FinishSetup(&client, WindowRole::TopLevel);

        QCOMPARE(client.font(), MapFont(FontSpec{FontFace::MsSansSerif, 8.25}));
        QCOMPARE(frame->font(), MapFont(FontSpec{FontFace::Verdana, 8.25, true}));
        QVERIFY(frame->font().bold());
        QVERIFY(!first->font().bold());
        QCOMPARE(first->font(), MapFont(FontSpec{FontFace::Verdana, 8.25}));
        QCOMPARE(large->font().pixelSize(), 16);
        QVERIFY(!inherited->testAttribute(Qt::WA_SetFont));
        QCOMPARE(inherited->font().family(), client.font().family());
    }

    // Return, Enter and Space each press the focused button once, a toggle button included;
    // Return with a modifier does not.
    void focusedButtonsPressWithEnterAndSpace_data() {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        for (bool toggle : {false, true}) {
            const char* name = toggle ? "toggle" : "push";
            QTest::addRow("%s Return", name) << toggle << int(Qt::Key_Return) << 0 << 1;
            QTest::addRow("%s keypad Enter", name)
                << toggle << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
            QTest::addRow("%s Space", name) << toggle << int(Qt::Key_Space) << 0 << 1;
            QTest::addRow("%s Ctrl+Return", name)
                << toggle << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        }
    }
    void focusedButtonsPressWithEnterAndSpace() {
        QFETCH(bool, toggle);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QWidget client;
        auto* button = new PushButton(QStringLiteral("Press"), &client);
        button->setGeometry(0, 0, 60, 20);
        button->setCheckable(toggle);
        button->setAutoDefault(false);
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
    // caption's colour, an etched one a grey line with a white one inside it. A frame without
    // a caption is a QFrame with the etched colours, as the .ui files give it.
    void framesDrawVisibleBordersOnDarkWindows_data() {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRgb>("outer");
        QTest::addColumn<QRgb>("inner");
        const QRgb peach = qRgb(0xFF, 0xE0, 0xC0);
        const QRgb grey = qRgb(0x80, 0x80, 0x80);
        const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
        const QRgb navy = qRgb(0x15, 0x0F, 0x53);
        QTest::newRow("flat with caption") << true << QStringLiteral("Details") << peach << navy;
        QTest::newRow("etched with caption") << false << QStringLiteral("Name") << grey << white;
        QTest::newRow("etched without caption") << false << QString() << grey << white;
    }
    void framesDrawVisibleBordersOnDarkWindows() {
        QFETCH(bool, flat);
        QFETCH(QString, caption);
        QFETCH(QRgb, outer);
        QFETCH(QRgb, inner);
        QWidget client;
        PaintNavy(client);
        QWidget* frameWidget = nullptr;
        if (!caption.isEmpty()) {
            auto* frame = PeachCaptionedFrame(client, caption);
            frame->setFlat(flat);
            frameWidget = frame;
        } else {
            auto* frame = new QFrame(&client);
            frame->setFrameShape(QFrame::Box);
            frame->setFrameShadow(QFrame::Sunken);
            QPalette own = frame->palette();
            own.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
            own.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
            frame->setPalette(own);
            frameWidget = frame;
        }
        frameWidget->setGeometry(TwipsRect(150, 150, 3000, 1500));
        const QImage shot = client.grab().toImage();
        const QRect frame = frameWidget->geometry();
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

    // In every style, the border stops either side of the caption: Windows' styles run the top
    // line through the caption's middle, which would strike it through.
    void captionIsNotCrossedByTheBorder_data() {
        QTest::addColumn<QString>("styleName");
        for (const QString& name : QStyleFactory::keys()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void captionIsNotCrossedByTheBorder() {
        QFETCH(QString, styleName);
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        QVERIFY(style);
        QWidget client;
        PaintNavy(client);
        auto* frame = PeachCaptionedFrame(client, QStringLiteral("Name"));
        frame->setStyle(style.get());
        frame->setGeometry(TwipsRect(150, 150, 3000, 1500));
        const QImage shot = client.grab().toImage();
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
                .translated(frame->pos());
        QVERIFY(!caption.isEmpty());
        // The etched colours, grey and white, are nowhere in the caption's box.
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                QVERIFY2(
                    pixel != kEtchedShadow && pixel != kEtchedHighlight,
                    qPrintable(
                        QStringLiteral("%1 at %2,%3").arg(QColor(pixel).name()).arg(x).arg(y)));
            }
        }
    }

    void autosizeLabelGrowsToTheRightFixedOneDoesNot() {
        QWidget client;
        auto* value = new QLabel(QStringLiteral("lblSunSign"), &client);
        value->setGeometry(TwipsRect(300, 300, 1020, 195));
        value->setProperty(kAutoSizeProperty, true);
        auto* fixed = new QLabel(QStringLiteral("x"), &client);
        fixed->setGeometry(TwipsRect(300, 900, 1020, 195));
        fixed->setWordWrap(true);
        FinishSetup(&client, WindowRole::TopLevel);
        const int before = value->width();
        SetCaption(value, "A much longer value than the placeholder caption");
        QCOMPARE(value->pos(), QPoint(20, 20));
        QVERIFY(value->width() > before);
        QCOMPARE(value->wordWrap(), false);

        SetCaption(fixed, "A much longer value than the placeholder caption");
        QCOMPARE(fixed->size(), QSize(68, 13));
        QCOMPARE(fixed->text(), QString("A much longer value than the placeholder caption"));
    }

    void pictureBoxesSizeToPictureOnlyWhenAutosizing() {
        QWidget client;
        QLabel* autoBox = PictureBox(&client, TwipsRect(0, 0, 1695, 2265), true);
        QLabel* fixedBox = PictureBox(&client, TwipsRect(0, 0, 2640, 2760), false);
        QPixmap tall(96, 216);
        tall.fill(Qt::black);
        SetPicture(autoBox, tall);
        SetPicture(fixedBox, tall);
        QCOMPARE(autoBox->size(), QSize(96, 216));
        QCOMPARE(fixedBox->size(), QSize(176, 184));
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
        QWidget client;
        QLabel* box = PictureBox(&client, TwipsRect(0, 0, 1695, 2265), true);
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

    // A picture whose reading throws leaves the box empty; the show goes on.
    void pictureReadThatThrowsIsContained() {
        QWidget client;
        QLabel* box = PictureBox(&client, TwipsRect(0, 0, 1695, 2265), true);
        SetPictureWhenShown(box, QSize(40, 30), []() -> QPixmap { throw std::bad_alloc(); });
        client.show();
        QVERIFY(client.isVisible());
        QVERIFY(box->pixmap().isNull());
    }

    // Contained handlers take a signal's arguments when they want them, and whatever they
    // throw stops at the connection: the other connections of the signal still run.
    void containedHandlersStopWhatTheyThrow() {
        QAction action;
        action.setCheckable(true);
        int plain = 0;
        QList<bool> checked;
        int after = 0;
        QObject::connect(&action, &QAction::triggered, Contained([&plain] { ++plain; }));
        QObject::connect(&action, &QAction::triggered,
                         Contained([&checked](bool on) { checked.append(on); }));
        QObject::connect(&action, &QAction::triggered, Contained([] { throw std::bad_alloc(); }));
        QObject::connect(&action, &QAction::triggered, [&after] { ++after; });
        action.trigger();
        action.trigger();
        QCOMPARE(plain, 2);
        QCOMPARE(checked, (QList<bool>{true, false}));
        QCOMPARE(after, 2);

        QCOMPARE(RunContained([] { return true; }, false), true);
        QCOMPARE(RunContained([]() -> bool { throw std::runtime_error("lost"); }, false), false);
    }

    // A drop-down list measures and opens as Qt's own list does, whether its font is set
    // before it is first shown (its drop-down not yet made) or after its drop-down was made.
    void dropDownListFollowsItsFont() {
        const QFont small = MapFont(FontSpec{FontFace::Verdana, 8, false, false});
        const QFont large = MapFont(FontSpec{FontFace::Verdana, 14, true, false});
        const QStringList items{QStringLiteral("September"), QStringLiteral("May")};
        QWidget window;
        auto* ours = new DropDownList(&window);
        auto* qts = new QComboBox(&window);
        qts->move(0, 40);
        for (QComboBox* list : {static_cast<QComboBox*>(ours), qts}) {
            list->addItems(items);
            list->sizeHint();  // measured once with the default font, as a layout would
            list->setFont(small);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(ours->sizeHint(), qts->sizeHint());
        for (QComboBox* list : {static_cast<QComboBox*>(ours), qts}) {
            list->showPopup();
            QCOMPARE(list->view()->font(), small);
            list->hidePopup();
            list->setFont(large);
        }
        QCOMPARE(ours->sizeHint(), qts->sizeHint());
        QCOMPARE(ours->view()->font(), large);
        QCOMPARE(ours->view()->sizeHintForRow(0), qts->view()->sizeHintForRow(0));
    }

    // The program's style gives the icons the platform's gives, the overflow icons included,
    // which it reads only when first drawn.
    void programStyleDrawsAsItsBase() {
        ProgramStyle style;
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton,
              QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxInformation}) {
            const QIcon ours = style.standardIcon(which);
            const QIcon base = style.baseStyle()->standardIcon(which);
            QCOMPARE(ours.availableSizes(), base.availableSizes());
            for (const int side : {8, 16, 32}) {
                QCOMPARE(ours.pixmap(side).toImage(), base.pixmap(side).toImage());
            }
        }
    }

    // While a form is built, a font naming a layout face is the installed face from the moment
    // it is set, so that nothing is measured in a face that is not installed; other fonts are
    // left as set, and nothing is mapped once the form is built.
    void formFontsAreMappedAsTheyAreSet() {
        struct Row {
            QFont Set;
            QFont Expected;
        };
        QFont verdanaBold(QStringLiteral("Verdana"), 8);
        verdanaBold.setBold(true);
        QFont sansSerifUnderlined(QStringLiteral("MS Sans Serif"), 10);
        sansSerifUnderlined.setUnderline(true);
        const QFont other(QStringLiteral("DejaVu Serif"), 12);
        const Row rows[] = {
            {verdanaBold, MapFont(FontSpec{FontFace::Verdana, 8, true, false})},
            {sansSerifUnderlined, MapFont(FontSpec{FontFace::MsSansSerif, 10, false, true})},
            {other, other},
        };
        QWidget window;
        {
            const FormFontMapping mapping;
            for (const Row& row : rows) {
                auto* box = new QLineEdit(&window);
                box->setFont(row.Set);
                QCOMPARE(box->font(), row.Expected);
                // A text box made afterwards lays its text out in the face its parent now has.
                auto* child = new QLineEdit(box);
                QCOMPARE(child->font(), row.Expected);
            }
        }
        auto* after = new QLineEdit(&window);
        after->setFont(verdanaBold);
        QCOMPARE(after->font().family(), QStringLiteral("Verdana"));
    }

    // Link labels take the hand pointer their .ui names; other controls keep the arrow.
    void linkLabelsTakeTheirHandPointer() {
        SetHandCursorFactory([](LinkCursor kind) {
            return QCursor(kind == LinkCursor::HandColour ? Qt::CrossCursor : Qt::WaitCursor);
        });
        QWidget client;
        auto* colour = new QLabel(&client);
        colour->setProperty(kLinkCursorProperty, QStringLiteral("colour"));
        auto* mono = new QLabel(&client);
        mono->setProperty(kLinkCursorProperty, QStringLiteral("mono"));
        auto* plain = new QLabel(&client);
        for (QLabel* label : {colour, mono, plain}) {
            label->setText(QStringLiteral("link"));
        }
        colour->setGeometry(0, 0, 40, 20);
        mono->setGeometry(0, 30, 40, 20);
        plain->setGeometry(0, 60, 40, 20);
        FinishSetup(&client, WindowRole::TopLevel);
        client.show();
        // The pointer is made on the first visit, from the factory in use then.
        QVERIFY(!colour->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(testing::PointerOver(colour).shape(), Qt::CrossCursor);
        QCOMPARE(testing::PointerOver(mono).shape(), Qt::WaitCursor);
        QCOMPARE(testing::PointerOver(plain).shape(), Qt::ArrowCursor);
        SetHandCursorFactory({});
    }

    // Menus keep the system colours whatever the window's, and each menu's entry on the bar is
    // named as the menu; hidden entries stay hidden.
    void menuBarKeepsSystemColoursAndNamesMenuEntries() {
        QMainWindow window;
        QPalette navy = window.palette();
        navy.setColor(QPalette::Window, QColor(0x15, 0x0F, 0x53));
        navy.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
        window.setPalette(navy);
        window.setCentralWidget(new QWidget);
        auto* bar = new QMenuBar(&window);
        window.setMenuBar(bar);
        auto* file = new QMenu(bar);
        file->setObjectName(QStringLiteral("nuFile"));
        file->setTitle(QStringLiteral("&File"));
        auto* makeMoney = new QAction(QStringLiteral("Make Money &Online"), &window);
        makeMoney->setVisible(false);
        bar->addAction(file->menuAction());
        bar->addAction(makeMoney);
        FinishSetup(&window, WindowRole::TopLevel);
        QCOMPARE(file->menuAction()->objectName(), QStringLiteral("nuFile"));
        QVERIFY(!makeMoney->isVisible());
        const QPalette system = QApplication::palette(bar);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText}) {
            QCOMPARE(bar->palette().color(role), system.color(role));
        }
    }

    void finishSetupFixesClientSizeAndDropsMinMaxButtons() {
        QMainWindow window;
        auto* client = new QWidget;
        client->setMinimumSize(TwipsToPixels(7455), TwipsToPixels(4215));
        client->setMaximumSize(TwipsToPixels(7455), TwipsToPixels(4215));
        window.setCentralWidget(client);
        window.menuBar()->addMenu("&File");
        FinishSetup(&window, WindowRole::TopLevel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(client->size(), QSize(497, 281));
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    // A dialog stays a dialog; a request to stay on top survives the role.
    void windowRoleKeepsStayOnTop() {
        QWidget dialog;
        SetWindowRole(&dialog, WindowRole::Dialog);
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        QWidget onTop;
        onTop.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        SetWindowRole(&onTop, WindowRole::TopLevel);
        QVERIFY(onTop.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(onTop.windowFlags() & Qt::WindowCloseButtonHint);
    }
};

QTEST_MAIN(KitTests)
#include "kit_tests.moc"
