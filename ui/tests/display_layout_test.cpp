// The display window as it is created: window chrome, every control's type, place, size and
// caption, the tabbed container and its page frames, focus order, colours, fonts, default
// pictures, link pointers and the menu bar.
#include "assets/fixed_pictures.h"
#include "assets/image_lists.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/kit/hand_cursor.h"
#include "ui/kit/twips.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui/tests/window_checks.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace tolvenar;

namespace {

QColor Colour(unsigned rrggbb) {
    return QColor::fromRgb(0xFF000000u | rrggbb);
}

// A freshly created display window, shown so that every geometry is settled.
struct FreshDisplay {
    FreshDisplay() {
        SetHandCursorFactory([](LinkCursor kind) {
            return kind == LinkCursor::HandMonochrome ? HandPointerMono() : HandPointerColour();
        });
        windows = std::make_unique<ProgramWindows>();
        window = &windows->displayWindow();
        window->show();
    }
    ~FreshDisplay() {
        windows.reset();
        SetHandCursorFactory({});
    }
    QWidget* control(const QString& name) const {
        return testing::NamedControls(window).widget(name);
    }

    std::unique_ptr<ProgramWindows> windows;
    DisplayWindow* window = nullptr;
};

}  // namespace

class DisplayLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void windowChrome();
    void controls_data();
    void controls();
    void tabbedContainer();
    void pageFramesSitBelowTheTabs();
    void focusOrder();
    void valueLabelsGrowToTheRight_data();
    void valueLabelsGrowToTheRight();
    void famousPeopleWrapInTheirRectangle();
    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void readingBoxes_data();
    void readingBoxes();
    void defaultPictures();
    void linkPointers();
    void menuBar();
};

void DisplayLayoutTest::windowChrome() {
    FreshDisplay display;
    QWidget* window = display.window;
    QCOMPARE(window->objectName(), QStringLiteral("frmDisplay"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Tolvenar v1.0"));
    QCOMPARE(display.window->centralWidget()->size(), QSize(760, 566));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(window->palette().color(QPalette::Window), Colour(0xFFFFFF));
    QCOMPARE(window->palette().color(QPalette::WindowText), Colour(0x000000));
    QCOMPARE(window->font().pixelSize(), 11);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    const QPoint offCentre =
        window->frameGeometry().center() - window->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, "the window opens centred");
}

void DisplayLayoutTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parent");  // empty: the client area
    QTest::addColumn<QRect>("place");     // twips; an empty size: sized to its caption
    QTest::addColumn<QString>("caption");
    const auto row = [](const char* name, const char* type, const char* parent, QRect place,
                        const char* caption = "") {
        QTest::newRow(name) << name << type << parent << place << QString::fromUtf8(caption);
    };
    const auto fixed = [](int l, int t, int w, int h) { return QRect(l, t, w, h); };
    const auto at = [](int l, int t) { return QRect(l, t, 0, 0); };
    const char* placeholder = "lblSunSign";

    row("Label61", "QLabel", "", fixed(0, 120, 11280, 225),
        "Join our online discussion board at www.orlenta.net");
    row("Frame5", "QFrame", "", fixed(0, 7800, 11400, 675));
    row("cmdBack", "QPushButton", "Frame5", fixed(9960, 188, 1215, 375), "&Back");
    row("lblFullBrand", "QLabel", "Frame5", fixed(120, 135, 9465, 480),
        "Home Business Opportunity. Start your own Internet business and make money online. "
        "Get this software fully branded for your website. Click here for more details.");
    row("lblCobrand", "QLabel", "Frame5", fixed(120, 120, 9585, 480),
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
        "your site's name &  link here. See \"Help\" for details.    Click Here for more info "
        "on co-branding.");

    row("Frame4", "QFrame", "SSTab1Page0", QRect());
    row("Label15", "QLabel", "Frame4", at(120, 240), "Your Sun Sign");
    row("lblSunSign", "QLabel", "Frame4", at(2520, 240), placeholder);
    row("Label11", "QLabel", "Frame4", at(120, 600), "Element");
    row("lblSunSignElement", "QLabel", "Frame4", at(2520, 600), placeholder);
    row("Label27", "QLabel", "Frame4", at(120, 1080), "Birthstone");
    row("lblSunSignBirthStone", "QLabel", "Frame4", at(2520, 1080), placeholder);
    row("Label23", "QLabel", "Frame4", at(120, 1560), "Lucky Number");
    row("lblSunSignNumber", "QLabel", "Frame4", at(2520, 1560), placeholder);
    row("Label2", "QLabel", "Frame4", at(120, 2040), "Lucky Color");
    row("lblSunSignColor", "QLabel", "Frame4", at(2520, 2040), placeholder);
    row("Label21", "QLabel", "Frame4", at(120, 2520), "Lucky Day");
    row("lblSunSignDay", "QLabel", "Frame4", at(2520, 2520), placeholder);
    row("Label17", "QLabel", "Frame4", at(120, 3000), "Compatibility");
    row("lblSunSignCompatibility", "QLabel", "Frame4", at(2520, 3000), placeholder);
    row("Label3", "QLabel", "Frame4", at(120, 3480), "Quality");
    row("lblSunSignQuality", "QLabel", "Frame4", at(2520, 3480), placeholder);
    row("Label4", "QLabel", "Frame4", fixed(120, 3840, 2205, 555),
        "Famous Personalities born under this sign");
    row("lblSunSignFamousPerson", "QLabel", "Frame4", fixed(2520, 4080, 8340, 435), placeholder);
    row("Label13", "QLabel", "Frame4", at(120, 4440), "Positive Traits");
    row("txtSunSignPositiveTraits", "QPlainTextEdit", "Frame4", fixed(120, 4680, 10815, 945));
    row("Label10", "QLabel", "Frame4", at(120, 5640), "Negative Traits");
    row("txtSunSignNegativeTraits", "QPlainTextEdit", "Frame4", fixed(120, 5880, 10815, 945));
    row("picSunSign", "QLabel", "Frame4", fixed(7920, 240, 3000, 3000));

    row("Frame3", "QFrame", "SSTab1Page1", QRect());
    row("Label6", "QLabel", "Frame3", at(360, 240), "Yoga Keyword");
    row("lblYogaKeywords", "QLabel", "Frame3", at(2040, 240), placeholder);
    row("picM", "QLabel", "Frame3", fixed(120, 960, 2640, 2760));
    row("Label7", "QLabel", "Frame3", at(2880, 1440), "Body Position");
    row("txtBodyPosition", "QPlainTextEdit", "Frame3", fixed(2880, 1800, 8055, 1905));
    row("Label1", "QLabel", "Frame3", at(120, 4680), "Hand Position");
    row("txtHandPosition", "QPlainTextEdit", "Frame3", fixed(120, 5040, 8055, 1785));
    row("picH", "QLabel", "Frame3", fixed(8160, 4080, 2640, 2760));

    row("Frame1", "QFrame", "SSTab1Page2", QRect());
    row("Label12", "QLabel", "Frame1", at(120, 240), "Corresponding Rune Stone");
    row("lblRuneStone", "QLabel", "Frame1", at(3240, 240), placeholder);
    row("Label22", "QLabel", "Frame1", at(120, 630), "Alternative Names");
    row("lblAlternativeName", "QLabel", "Frame1", at(3240, 630), placeholder);
    row("Label20", "QLabel", "Frame1", at(120, 1005), "Favorable Color");
    row("lblFavorableColor", "QLabel", "Frame1", at(3240, 1005), placeholder);
    row("Label5", "QLabel", "Frame1", at(120, 1395), "Nordic God");
    row("lblNordicGod", "QLabel", "Frame1", at(3240, 1395), placeholder);
    row("Label19", "QLabel", "Frame1", at(120, 1770), "Keywords");
    row("lblKeywords", "QLabel", "Frame1", at(3240, 1770), placeholder);
    row("Label14", "QLabel", "Frame1", at(120, 2160), "About Your Rune Stone");
    row("txtAboutRuneStone", "QPlainTextEdit", "Frame1", fixed(120, 2520, 10935, 945));
    row("dsd", "QLabel", "Frame1", at(120, 3480), "Your Favorable Planet is");
    row("lblAssociateFavorablePlanet", "QLabel", "Frame1", at(3240, 3480), placeholder);
    row("Label35", "QLabel", "Frame1", at(120, 3870), "God Associated With Planet");
    row("lblAssociateGod", "QLabel", "Frame1", at(3240, 3870), placeholder);
    row("Label34", "QLabel", "Frame1", at(120, 4245), "Color Associated With Planet");
    row("lblAssociateColor", "QLabel", "Frame1", at(3240, 4245), placeholder);
    row("Label25", "QLabel", "Frame1", at(120, 4635), "Stone Associated With Planet");
    row("lblAssociateStone", "QLabel", "Frame1", at(3240, 4635), placeholder);
    row("Label33", "QLabel", "Frame1", at(120, 5010), "Alternative Names");
    row("lblAssociateAlternativeName", "QLabel", "Frame1", at(3240, 5010), placeholder);
    row("Label38", "QLabel", "Frame1", at(120, 5400), "Keywords");
    row("lblAssociateKeywords", "QLabel", "Frame1", at(3240, 5400), placeholder);
    row("lblAssociateMoreAboutRune", "QLabel", "Frame1", at(120, 5760),
        "About Your Rune Stone Associated With Planet ");
    row("txtAssociateMoreAboutRuneStone", "QPlainTextEdit", "Frame1", fixed(120, 6000, 10935, 945));
    row("picStone", "QLabel", "Frame1", fixed(9360, 120, 1695, 2265));
    row("picStonewithplanet", "QLabel", "Frame1", fixed(9360, 3600, 1695, 2265));
}

void DisplayLayoutTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    FreshDisplay display;
    QWidget* widget = display.control(name);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), type);
    QWidget* container = widget->parentWidget();
    if (parent.isEmpty()) {
        QCOMPARE(container, display.window->centralWidget());
    } else {
        QCOMPARE(container->objectName(), parent);
    }
    if (!place.isNull()) {
        const QRect pixels = TwipsRect(place.x(), place.y(), place.width(), place.height());
        if (place.width() > 0) {
            QCOMPARE(widget->geometry(), pixels);
        } else {
            QCOMPARE(widget->pos(), pixels.topLeft());
            QCOMPARE(widget->size(), widget->sizeHint());
        }
    }
    QCOMPARE(testing::TextOf(widget), caption);
}

void DisplayLayoutTest::tabbedContainer() {
    FreshDisplay display;
    QTabWidget* tabs = display.window->tabs();
    QVERIFY(tabs);
    QCOMPARE(tabs->objectName(), QStringLiteral("SSTab1"));
    QCOMPARE(tabs->parentWidget(), display.window->centralWidget());
    QCOMPARE(tabs->geometry(), TwipsRect(0, 360, 11415, 7455));
    const QStringList captions = {"Sun Sign Profile", "Yoga Characteristics",
                                  "Rune Stone Associated with Sun Sign "};
    QCOMPARE(tabs->count(), captions.size());
    for (int page = 0; page < tabs->count(); ++page) {
        QCOMPARE(tabs->tabText(page), captions[page]);
        // One row: every tab on the same line, none cut short.
        QCOMPARE(tabs->tabBar()->tabRect(page).top(), tabs->tabBar()->tabRect(0).top());
        QVERIFY(tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(page)));
    }
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->tabBar()->palette().color(QPalette::ButtonText), Colour(0x150F53));
}

void DisplayLayoutTest::pageFramesSitBelowTheTabs() {
    FreshDisplay display;
    QTabWidget* tabs = display.window->tabs();
    const char* frames[] = {"Frame4", "Frame3", "Frame1"};
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        QWidget* frame = display.control(QString::fromLatin1(frames[page]));
        QCOMPARE(frame->parentWidget(), tabs->widget(page));
        QCOMPARE(QRect(frame->mapTo(tabs, QPoint(0, 0)), frame->size()),
                 TwipsRect(120, 360, 11160, 6975));
        QVERIFY2(tabs->widget(page)->rect().contains(frame->geometry()),
                 qPrintable(QStringLiteral("%1 %2 in page %3x%4")
                                .arg(frames[page])
                                .arg(frame->geometry().top())
                                .arg(tabs->widget(page)->width())
                                .arg(tabs->widget(page)->height())));
        QVERIFY(frame->isVisible());
        QVERIFY(frame->geometry().top() >= 0);
    }
}

void DisplayLayoutTest::focusOrder() {
    FreshDisplay display;
    const QStringList tabbed = {"cmdBack",
                                "SSTab1",
                                "txtSunSignPositiveTraits",
                                "txtSunSignNegativeTraits",
                                "txtHandPosition",
                                "txtBodyPosition",
                                "txtAboutRuneStone",
                                "txtAssociateMoreAboutRuneStone"};
    // The chain from the window's start, then round again to cmdBack.
    const QStringList chain = testing::FocusChain(display.window);
    const qsizetype back = chain.indexOf(QStringLiteral("cmdBack"));
    QVERIFY(back >= 0);
    QStringList order;
    for (const QString& name : chain.mid(back) + chain.first(back)) {
        if (tabbed.contains(name) && !order.contains(name)) {
            order.append(name);
        }
    }
    QCOMPARE(order, tabbed);
}

void DisplayLayoutTest::valueLabelsGrowToTheRight_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"lblSunSign", "lblSunSignElement", "lblSunSignCompatibility", "lblYogaKeywords",
          "lblRuneStone", "lblKeywords", "lblAssociateFavorablePlanet", "lblAssociateKeywords"}) {
        QTest::newRow(name) << name;
    }
}

void DisplayLayoutTest::valueLabelsGrowToTheRight() {
    QFETCH(QString, name);
    FreshDisplay display;
    auto* label = qobject_cast<QLabel*>(display.control(name));
    QVERIFY(label);
    QVERIFY(!label->wordWrap());
    const QRect before = label->geometry();
    // Longer than the placeholder, shorter than the room before the pictures: a text too long
    // for that room wraps instead (reading_text_fits_test.cpp).
    const QString longText = QStringLiteral("Transformation, Change, Evolution");
    SetCaption(label, longText);
    QCOMPARE(label->pos(), before.topLeft());
    QCOMPARE(label->height(), before.height());
    QVERIFY(label->width() > before.width());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(longText));
}

void DisplayLayoutTest::famousPeopleWrapInTheirRectangle() {
    FreshDisplay display;
    auto* label = qobject_cast<QLabel*>(display.control(QStringLiteral("lblSunSignFamousPerson")));
    QVERIFY(label->wordWrap());
    const QRect before = label->geometry();
    SetCaption(label, QStringLiteral("Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, "
                                     "Thomas Edison, Oprah Winfrey, Galileo Galilei"));
    QCOMPARE(label->geometry(), before);
    QVERIFY(qobject_cast<QLabel*>(display.control(QStringLiteral("Label4")))->wordWrap());
}

void DisplayLayoutTest::colours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    const auto row = [](const char* name, QPalette::ColorRole role, unsigned colour) {
        QTest::addRow("%s %d", name, int(role)) << name << int(role) << Colour(colour);
    };
    row("Frame4", QPalette::Window, 0x692C39);
    row("Frame3", QPalette::Window, 0xFFFFFF);
    row("Frame1", QPalette::Window, 0xFFFFFF);
    row("Frame5", QPalette::Window, 0xFFFFFF);
    row("Label15", QPalette::WindowText, 0xFFFFFF);
    row("lblSunSign", QPalette::WindowText, 0xFFFFFF);
    row("Label4", QPalette::WindowText, 0xFFFFFF);
    row("Label6", QPalette::WindowText, 0x692C39);
    row("lblYogaKeywords", QPalette::WindowText, 0x692C39);
    row("Label7", QPalette::WindowText, 0x692C39);
    row("Label12", QPalette::WindowText, 0x008000);
    row("dsd", QPalette::WindowText, 0x008000);
    row("lblAssociateKeywords", QPalette::WindowText, 0x008000);
    row("txtSunSignPositiveTraits", QPalette::Base, 0x692C39);
    row("txtSunSignPositiveTraits", QPalette::Text, 0xFFFFFF);
    row("txtSunSignNegativeTraits", QPalette::Base, 0x692C39);
    row("txtBodyPosition", QPalette::Base, 0xFFFFFF);
    row("txtHandPosition", QPalette::Text, 0x692C39);
    row("txtAboutRuneStone", QPalette::Text, 0x008000);
    row("txtAssociateMoreAboutRuneStone", QPalette::Base, 0xFFFFFF);
    row("Label61", QPalette::WindowText, 0xFF0000);
    row("lblFullBrand", QPalette::WindowText, 0xFF0000);
    row("lblFullBrand", QPalette::Window, 0xFFFFFF);
    row("lblCobrand", QPalette::WindowText, 0xFF0000);
}

void DisplayLayoutTest::colours() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    FreshDisplay display;
    QWidget* widget = display.control(name);
    QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), colour);
    if (role == QPalette::Window) {
        QVERIFY(widget->autoFillBackground());
    }
}

void DisplayLayoutTest::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::newRow("field label") << "Label11" << 11 << true << true;
    QTest::newRow("value") << "lblSunSignElement" << 11 << true << false;
    QTest::newRow("sign") << "lblSunSign" << 13 << true << false;
    QTest::newRow("yoga keyword") << "lblYogaKeywords" << 16 << true << false;
    QTest::newRow("body heading") << "Label7" << 13 << true << true;
    QTest::newRow("slogan") << "Label61" << 11 << false << true;
    QTest::newRow("offer") << "lblCobrand" << 11 << true << true;
    QTest::newRow("back") << "cmdBack" << 11 << true << false;
    QTest::newRow("reading box") << "txtAboutRuneStone" << 11 << false << false;
}

void DisplayLayoutTest::fonts() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    FreshDisplay display;
    const QFont font = display.control(name)->font();
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
}

void DisplayLayoutTest::readingBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scrollBar");
    QTest::newRow("positive") << "txtSunSignPositiveTraits" << true;
    QTest::newRow("negative") << "txtSunSignNegativeTraits" << true;
    QTest::newRow("about") << "txtAboutRuneStone" << true;
    QTest::newRow("planet about") << "txtAssociateMoreAboutRuneStone" << true;
    QTest::newRow("body") << "txtBodyPosition" << false;
    QTest::newRow("hand") << "txtHandPosition" << false;
}

void DisplayLayoutTest::readingBoxes() {
    QFETCH(QString, name);
    QFETCH(bool, scrollBar);
    FreshDisplay display;
    auto* box = qobject_cast<QPlainTextEdit*>(display.control(name));
    QVERIFY(box->isReadOnly());
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(box->toPlainText().isEmpty());
    QCOMPARE(box->verticalScrollBarPolicy(),
             scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QTest::keyClick(box, Qt::Key_X);
    QVERIFY(box->toPlainText().isEmpty());
}

void DisplayLayoutTest::defaultPictures() {
    FreshDisplay display;
    // Each box reads its picture when first shown: look at every page.
    for (int page = 0; page < display.window->tabs()->count(); ++page) {
        display.window->tabs()->setCurrentIndex(page);
    }
    // Each picture box's default: an entry of the list its readings come from (or, for the
    // planet's stone, of the sign's stone list), and the size the box takes.
    struct DefaultPicture {
        const char* Box;
        const ImageList* List;
        int Entry;
        QSize Size;  // empty: the picture's own
    };
    const DefaultPicture defaults[] = {
        {"picSunSign", &kSunSignImages, 11, {}},      {"picStone", &kStoneImages, 1, {}},
        {"picStonewithplanet", &kStoneImages, 1, {}}, {"picM", &kYogaImages, 1, QSize(176, 184)},
        {"picH", &kYogaImages, 9, QSize(176, 184)},
    };
    for (const auto& [name, list, entry, ownSize] : defaults) {
        auto* box = qobject_cast<QLabel*>(display.control(QString::fromLatin1(name)));
        QVERIFY2(box, name);
        const QPixmap expected = list->picture(entry);
        QVERIFY2(!expected.isNull(), name);
        QCOMPARE(box->pixmap().toImage(), expected.toImage());
        QCOMPARE(box->size(), ownSize.isEmpty() ? expected.size() : ownSize);
    }
}

void DisplayLayoutTest::linkPointers() {
    FreshDisplay display;
    const std::pair<const char*, QPixmap> links[] = {
        {"Label61", HandPointerMono().pixmap()},
        {"lblCobrand", HandPointerMono().pixmap()},
        {"lblFullBrand", HandPointerColour().pixmap()},
    };
    for (const auto& [name, hand] : links) {
        QWidget* widget = display.control(QString::fromLatin1(name));
        QCOMPARE(testing::PointerOver(widget).pixmap().toImage(), hand.toImage());
        QVERIFY2(widget->testAttribute(Qt::WA_SetCursor), name);
    }
    // Headings, values and the button keep the window's pointer.
    for (const char* plain : {"Label15", "lblSunSign", "Label19", "Label14", "cmdBack"}) {
        QWidget* widget = display.control(QString::fromLatin1(plain));
        testing::PointerOver(widget);
        QVERIFY2(!widget->testAttribute(Qt::WA_SetCursor), plain);
    }
}

void DisplayLayoutTest::menuBar() {
    FreshDisplay display;
    struct Entry {
        QString Name, Caption;
        bool Separator, Visible;
    };
    const auto entries = [](const QList<QAction*>& actions) {
        QList<Entry> list;
        for (QAction* action : actions) {
            list.append(
                {action->objectName(), action->text(), action->isSeparator(), action->isVisible()});
            if (!action->shortcut().isEmpty()) {
                list.append({"shortcut", action->shortcut().toString(), false, true});
            }
        }
        return list;
    };
    const auto describe = [](const QList<Entry>& list) {
        QStringList out;
        for (const Entry& entry : list) {
            out.append(entry.Name + "=" + (entry.Separator ? QStringLiteral("-") : entry.Caption) +
                       (entry.Visible ? "" : " (hidden)"));
        }
        return out;
    };
    QMenuBar* bar = display.window->menuBar();
    QCOMPARE(describe(entries(bar->actions())),
             (QStringList{"mnuFile=&File", "mnuHelp=&Help", "mnuDonate=&Donate",
                          "mnumakemoney=Make Money &Online (hidden)"}));
    QMenu* file = bar->actions().at(0)->menu();
    QMenu* help = bar->actions().at(1)->menu();
    QVERIFY(file && help);
    QCOMPARE(describe(entries(file->actions())), (QStringList{"mnuBack=Back", "mnuExit=E&xit"}));
    QCOMPARE(describe(entries(help->actions())),
             (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "mnuSep1=-",
                          "mnuUpdate=Check for Software &Update", "mnuSep2=-",
                          "mnuAbout=&About Software"}));
    QCOMPARE(bar->actions().at(2)->menu(), nullptr);
    QCOMPARE(bar->actions().at(3)->menu(), nullptr);
}

QTEST_MAIN(DisplayLayoutTest)
#include "display_layout_test.moc"
