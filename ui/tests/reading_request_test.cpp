// The reading request: refusals, the reading written field by field, pictures by entry number,
// the order of writes, the no-sign path and the switching of the windows.
#include "display_harness.h"

#include "engine/reading.h"
#include "ui/reading_request.h"
#include "ui/tests/window_checks.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace tolvenar;
using namespace tolvenar::testing;

namespace {

constexpr int kJanuary = 0, kMay = 4, kOctober = 9, kNovember = 10;

// The position of a day in the day list.
constexpr int Day(int day) {
    return day - 1;
}

void AskForReading(ProgramRun& run) {
    QTest::mouseClick(testing::NamedControls(&run.main()).widget(QStringLiteral("cmdNext")),
                      Qt::LeftButton);
}

QMap<QString, QVariant> ReadingFor(ProgramRun& run, int monthIndex, int dayIndex) {
    run.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), monthIndex, dayIndex, 1980);
    AskForReading(run);
    return run.display() ? Snapshot(*run.display()) : QMap<QString, QVariant>();
}

}  // namespace

class ReadingRequestTest : public QObject {
    Q_OBJECT
  private slots:
    void refusalShowsItsMessageAndOpensNoWindow_data();
    void refusalShowsItsMessageAndOpensNoWindow();
    void twentiethOfJanuaryGivesAquarius();
    void picturesAreTheCatalogueEntries();
    void geminiAndScorpioShareOnlyTheStance();
    void textBoxesAreWrittenInTheirOrder();
    void windowsAreSwitched();
    void menuRequestEqualsButtonRequest();
    void sameDateAfterBackGivesIdenticalDisplay();
    void noSignShowsEmptyCaptionAndInitialFields();
    void readingEmptiesTheClipboardOnce();
};

void ReadingRequestTest::refusalShowsItsMessageAndOpensNoWindow_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::newRow("no first name")
        << ""
        << "LOVELACE" << kJanuary << Day(20) << "Please Enter Your First Name"
        << "txtFirstName";
    QTest::newRow("no last name") << "ADA"
                                  << "" << kJanuary << Day(20) << "Please Enter Your Last Name"
                                  << "txtLastName";
    QTest::newRow("no day") << "ADA"
                            << "LOVELACE" << kJanuary << -1 << "Please Specify Your Birth Date"
                            << "cboDate";
    QTest::newRow("no month") << "ADA"
                              << "LOVELACE" << -1 << Day(20) << "Please Specify Your Birth Month"
                              << "cboMonth";
    QTest::newRow("31 November") << "ADA"
                                 << "LOVELACE" << kNovember << Day(31)
                                 << "Please Enter Correct Date Or Month !"
                                 << "";
}

void ReadingRequestTest::refusalShowsItsMessageAndOpensNoWindow() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    ProgramRun run;
    run.enter(first, last, month, day, 1980);
    QWidget* before = run.main().focusWidget();
    RequestReading(*run.windows);

    QCOMPARE(run.messages.texts(), QStringList{message});
    QCOMPARE(run.display(), nullptr);
    QVERIFY(run.main().isVisible());
    QVERIFY(!run.windows->loadedReferFriendWindow());
    if (focused.isEmpty()) {
        QCOMPARE(run.main().focusWidget(), before);
    } else {
        QCOMPARE(run.main().focusWidget(), testing::NamedControls(&run.main()).widget(focused));
    }
}

void ReadingRequestTest::twentiethOfJanuaryGivesAquarius() {
    ProgramRun run;
    const QMap<QString, QVariant> fields = ReadingFor(run, kJanuary, Day(20));
    QVERIFY(run.display());
    QCOMPARE(fields.value("lblSunSign").toString(), QStringLiteral("Aquarius"));
    QCOMPARE(fields.value("lblRuneStone").toString(), QStringLiteral("Hagalaz"));
    QCOMPARE(fields.value("lblAssociateFavorablePlanet").toString(),
             QStringLiteral("Uranus and Saturn"));
    QCOMPARE(fields.value("lblYogaKeywords").toString(), QStringLiteral("Universe"));
    QCOMPARE(fields.value("lblSunSignBirthStone").toString(), QStringLiteral("Amethyst"));
    const QImage aquarius = kSunSignImages.picture(11).toImage();
    QVERIFY(!aquarius.isNull());
    QCOMPARE(fields.value("picSunSign").value<QImage>(), aquarius);

    // Every other field carries the catalogue row of the sign, as text.
    const Reading reading = BuildReading(SunSign::Aquarius);
    const auto text = [](std::string_view value) {
        return QString::fromUtf8(QByteArrayView(value));
    };
    const std::pair<const char*, std::string_view> expected[] = {
        {"txtBodyPosition", reading.Stance->BodyPosition},
        {"txtHandPosition", reading.Stance->HandPosition},
        {"lblKeywords", reading.Rune->Keywords},
        {"lblAlternativeName", reading.Rune->AlternativeName},
        {"txtAboutRuneStone", reading.Rune->About},
        {"lblFavorableColor", reading.Rune->Color},
        {"lblNordicGod", reading.Rune->God},
        {"lblAssociateStone", reading.PlanetRune->Name},
        {"lblAssociateAlternativeName", reading.PlanetRune->AlternativeName},
        {"lblAssociateKeywords", reading.PlanetRune->Keywords},
        {"txtAssociateMoreAboutRuneStone", reading.PlanetRune->About},
        {"lblAssociateGod", reading.PlanetRune->God},
        {"lblAssociateColor", reading.PlanetRune->Color},
        {"lblSunSignElement", reading.Profile->Element},
        {"lblSunSignNumber", reading.Profile->Number},
        {"lblSunSignColor", reading.Profile->Color},
        {"lblSunSignDay", reading.Profile->Day},
        {"lblSunSignCompatibility", reading.Profile->Compatibility},
        {"lblSunSignQuality", reading.Profile->Quality},
        {"lblSunSignFamousPerson", reading.Profile->FamousPerson},
        {"txtSunSignPositiveTraits", reading.Profile->PositiveTraits},
        {"txtSunSignNegativeTraits", reading.Profile->NegativeTraits},
    };
    for (const auto& [field, value] : expected) {
        QVERIFY2(!value.empty(), field);
        QCOMPARE(fields.value(QString::fromLatin1(field)).toString(), text(value));
    }
}

void ReadingRequestTest::picturesAreTheCatalogueEntries() {
    // Signs whose pictures differ from the display window's defaults in every box.
    for (const auto& [month, day, sign] : {std::tuple{kMay, Day(1), SunSign::Taurus},
                                           std::tuple{kOctober, Day(30), SunSign::Scorpio}}) {
        ProgramRun run;
        const QMap<QString, QVariant> fields = ReadingFor(run, month, day);
        const Reading reading = BuildReading(sign);
        const std::tuple<const char*, const ImageList*, int> pictures[] = {
            {"picSunSign", &kSunSignImages,
             kSunSignImages.entryOf(reading.Profile->PictureKey.Key)},
            {"picStone", &kStoneImages, kStoneImages.entryOf(reading.Rune->PictureKey.Key)},
            {"picStonewithplanet", &kAssociateStoneImages,
             kAssociateStoneImages.entryOf(reading.PlanetRune->PictureKey.Key)},
            {"picM", &kYogaImages, kYogaImages.entryOf(reading.Stance->BodyPictureKey.Key)},
            {"picH", &kYogaImages, kYogaImages.entryOf(reading.Stance->HandPictureKey.Key)},
        };
        for (const auto& [box, list, entry] : pictures) {
            const QImage picture = list->picture(entry).toImage();
            QVERIFY2(!picture.isNull(), box);
            QCOMPARE(fields.value(QString::fromLatin1(box)).value<QImage>(), picture);
        }
    }
}

void ReadingRequestTest::geminiAndScorpioShareOnlyTheStance() {
    ProgramRun gemini;
    const QMap<QString, QVariant> geminiFields = ReadingFor(gemini, kMay, Day(30));
    ProgramRun scorpio;
    const QMap<QString, QVariant> scorpioFields = ReadingFor(scorpio, kNovember, Day(1));
    QCOMPARE(geminiFields.value("lblSunSign").toString(), QStringLiteral("Gemini"));
    QCOMPARE(scorpioFields.value("lblSunSign").toString(), QStringLiteral("Scorpio"));

    QStringList equal;
    for (const char* field : kReadingFields) {
        if (geminiFields.value(field) == scorpioFields.value(field)) {
            equal.append(QString::fromLatin1(field));
        }
    }
    QCOMPARE(equal, (QStringList{"lblYogaKeywords", "txtBodyPosition", "txtHandPosition", "picM",
                                 "picH"}));
}

void ReadingRequestTest::textBoxesAreWrittenInTheirOrder() {
    ProgramRun run;
    // A first reading creates the window; the second one rewrites it while recorded.
    ReadingFor(run, kJanuary, Day(20));
    QStringList written;
    for (const char* name : kReadingFields) {
        if (auto* box = run.display()->findChild<QPlainTextEdit*>(QString::fromLatin1(name))) {
            QObject::connect(box, &QPlainTextEdit::textChanged, box,
                             [&written, box] { written.append(box->objectName()); });
        }
    }
    run.main().show();
    ReadingFor(run, kMay, Day(30));
    QCOMPARE(written, (QStringList{"txtBodyPosition", "txtHandPosition", "txtAboutRuneStone",
                                   "txtAssociateMoreAboutRuneStone", "txtSunSignPositiveTraits",
                                   "txtSunSignNegativeTraits"}));
}

void ReadingRequestTest::windowsAreSwitched() {
    ProgramRun run;
    ReadingFor(run, kJanuary, Day(20));
    DisplayWindow* display = run.display();
    QVERIFY(display);
    QVERIFY(display->isVisible());
    QCOMPARE(display->windowModality(), Qt::NonModal);
    QCOMPARE(display->tabs()->currentIndex(), 2);
    QVERIFY(!run.main().isVisible());
    QVERIFY(run.windows->loadedInputWindow());
    // Nothing has closed: the refer-a-friend window is not even loaded.
    QVERIFY(!run.windows->loadedReferFriendWindow());
    QVERIFY(run.messages.shown.isEmpty());
}

void ReadingRequestTest::menuRequestEqualsButtonRequest() {
    ProgramRun byButton;
    const QMap<QString, QVariant> buttonFields = ReadingFor(byButton, kOctober, Day(30));

    ProgramRun byMenu;
    byMenu.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), kOctober, Day(30), 1980);
    QAction* next = byMenu.main().findChild<QAction*>(QStringLiteral("mnuNext"));
    QVERIFY(next);
    next->trigger();
    QVERIFY(byMenu.display());
    QCOMPARE(Snapshot(*byMenu.display()), buttonFields);
    QVERIFY(byMenu.display()->isVisible());
    QVERIFY(!byMenu.main().isVisible());
    QVERIFY(!byMenu.windows->loadedReferFriendWindow());

    // A refusal by the menu is the same refusal as by the button.
    byMenu.main().show();
    byMenu.enter(QString(), QStringLiteral("LOVELACE"), kOctober, Day(30), 1980);
    next->trigger();
    QCOMPARE(byMenu.messages.texts(), QStringList{"Please Enter Your First Name"});
}

void ReadingRequestTest::sameDateAfterBackGivesIdenticalDisplay() {
    ProgramRun run;
    const QMap<QString, QVariant> first = ReadingFor(run, kJanuary, Day(20));
    run.display()->goBack();
    ProgramRun::UnloadClosedWindows();
    QCOMPARE(run.display(), nullptr);
    AskForReading(run);
    QVERIFY(run.display());
    QCOMPARE(Snapshot(*run.display()), first);
}

void ReadingRequestTest::noSignShowsEmptyCaptionAndInitialFields() {
    ProgramRun run;
    QMap<QString, QVariant> initial;
    {
        DisplayWindow fresh(*run.windows);
        initial = Snapshot(fresh);
    }
    QCOMPARE(initial.value("lblSunSign").toString(), QStringLiteral("lblSunSign"));

    AnswerReadingRequest(*run.windows, AcceptedReading{});
    QVERIFY(run.display());
    QVERIFY(run.display()->isVisible());
    QVERIFY(!run.main().isVisible());
    QVERIFY(!run.windows->loadedReferFriendWindow());
    QMap<QString, QVariant> expected = initial;
    expected.insert("lblSunSign", QString());
    QCOMPARE(Snapshot(*run.display()), expected);
}

// A reading empties the clipboard: the first one, which creates the display window, and the
// next one after a text was copied again. The six boxes filled by one reading empty it once,
// not once per box.
void ReadingRequestTest::readingEmptiesTheClipboardOnce() {
    ProgramRun run;
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (int reading = 0; reading < 2; ++reading) {
        // A copy made elsewhere reaches the program as an event: on Windows the clipboard's
        // change notice is a message that comes after the copy. Let it arrive.
        QSignalSpy copied(clipboard, &QClipboard::changed);
        clipboard->setText(QStringLiteral("copied elsewhere"));
        QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
        QTRY_VERIFY(!copied.isEmpty());
        QSignalSpy changes(clipboard, &QClipboard::changed);
        ReadingFor(run, kJanuary, Day(20 + reading));
        QCOMPARE(clipboard->text(), QString());
        // The six boxes filled empty it once: one notice, however late it comes.
        QTRY_VERIFY(!changes.isEmpty());
        QTest::qWait(100);
        QCOMPARE(changes.count(), 1);
        QVERIFY(run.display());
        run.display()->goBack();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(ReadingRequestTest)
#include "reading_request_test.moc"
