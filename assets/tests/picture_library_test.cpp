// The picture library as the windows use it: the four image lists (order, keys, pictures by
// entry number), the picture boxes' default pictures, the window icon and the hand pointers.
#include "assets/fixed_pictures.h"
#include "assets/image_lists.h"
#include "assets/picture_tables.h"

#include <QSet>
#include <QtTest>

using namespace tolvenar;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text));
}

struct ExpectedEntry {
    QString Key;
    QSize Size;
};

using ExpectedList = QList<ExpectedEntry>;

ExpectedList SameSize(const QStringList& keys, QSize size) {
    ExpectedList entries;
    for (const QString& key : keys) {
        entries.append({key, size});
    }
    return entries;
}

}  // namespace

Q_DECLARE_METATYPE(const ImageList*)
Q_DECLARE_METATYPE(ExpectedList)

class PictureLibraryTest : public QObject {
    Q_OBJECT

  private slots:
    void listHasItsEntriesInOrder_data() {
        QTest::addColumn<const ImageList*>("list");
        QTest::addColumn<ExpectedList>("expected");
        QTest::newRow("IMGSunsignList")
            << &kSunSignImages
            << SameSize({"aries.jpg", "taurus.jpg", "gemini.jpg", "cancer.jpg", "leo.jpg",
                         "virgo.jpg", "libra.jpg", "scorpio.jpg", "sagittarius.jpg",
                         "capricorn.jpg", "aquarius.jpg", "pisces.jpg"},
                        {200, 200});
        QTest::newRow("IMGStone") << &kStoneImages
                                  << SameSize(
                                         {"algiz.jpg", "berkano.jpg", "ehwaz.jpg", "eihwaz.jpg",
                                          "fehu.jpg", "gebo.jpg", "hagalaz.jpg", "nauthiz.jpg",
                                          "raidho.jpg", "tiwaz.jpg", "uruz.jpg", "wunjo.jpg"},
                                         {113, 151});
        QTest::newRow("IMGAssociateStone")
            << &kAssociateStoneImages
            << SameSize({"ansuz.jpg", "blank.jpg", "isa.jpg", "jera.jpg", "mannaz.jpg",
                         "perthro.jpg", "thurisaz.jpg"},
                        {113, 151});
        QTest::newRow("IMGYoga")
            << &kYogaImages
            << ExpectedList{{"algiz_h.jpg", {120, 144}},   {"algiz_m.jpg", {120, 192}},
                            {"berkano_h.jpg", {144, 144}}, {"berkano_m.jpg", {96, 216}},
                            {"eihwaz_h.jpg", {120, 192}},  {"eihwaz_m.jpg", {168, 216}},
                            {"fehu_h.jpg", {96, 144}},     {"fehu_m.jpg", {96, 168}},
                            {"gebo_h.jpg", {168, 96}},     {"gebo_m.jpg", {144, 192}},
                            {"hagalaz_h.jpg", {168, 144}}, {"hagalaz_m.jpg", {96, 216}},
                            {"jera_h.jpg", {96, 144}},     {"jera_m.jpg", {72, 168}},
                            {"nauthiz_h.jpg", {168, 96}},  {"nauthiz_m.jpg", {144, 168}},
                            {"raido_h.jpg", {120, 144}},   {"raido_m.jpg", {144, 216}},
                            {"tiwaz_h.jpg", {96, 120}},    {"tiwaz_m.jpg", {144, 168}},
                            {"uruz_h.jpg", {72, 120}},     {"uruz_m.jpg", {120, 144}}};
    }

    // On a high-density screen the lists hand out the copies drawn at twice the size, which
    // still take the standard pictures' place. The test's registration names the pixel ratio
    // of the run in TOLVENAR_EXPECTED_PIXEL_RATIO (1 when it names none), so a screen that is
    // not scaled as asked fails instead of repeating the checks at the other ratio.
    static qreal ExpectedPixelRatio() {
        const QString named = qEnvironmentVariable("TOLVENAR_EXPECTED_PIXEL_RATIO");
        return named.isEmpty() ? 1.0 : named.toDouble();
    }

    void initTestCase() {
        const QString named = qEnvironmentVariable("TOLVENAR_EXPECTED_PIXEL_RATIO");
        QVERIFY2(named.isEmpty() || ExpectedPixelRatio() > 0.0,
                 qPrintable("TOLVENAR_EXPECTED_PIXEL_RATIO is not a ratio: " + named));
        QCOMPARE(qGuiApp->devicePixelRatio(), ExpectedPixelRatio());
    }

    void listHasItsEntriesInOrder() {
        QFETCH(const ImageList*, list);
        QFETCH(ExpectedList, expected);
        QCOMPARE(list->count(), expected.size());
        QStringList problems;
        for (int entry = 1; entry <= list->count(); ++entry) {
            const ExpectedEntry& want = expected[entry - 1];
            const QString key = Text(list->key(entry));
            if (key != want.Key) {
                problems
                    << QStringLiteral("entry %1 is %2, expected %3").arg(entry).arg(key, want.Key);
                continue;
            }
            QCOMPARE(list->entryOf(list->key(entry)), entry);
            const QPixmap picture = list->picture(entry);
            if (picture.isNull()) {
                problems << QStringLiteral("entry %1 %2: no picture (file not rendered yet?)")
                                .arg(entry)
                                .arg(key);
            } else if (picture.devicePixelRatio() != ExpectedPixelRatio()) {
                problems << QStringLiteral("entry %1 %2: pixel ratio %3")
                                .arg(entry)
                                .arg(key)
                                .arg(picture.devicePixelRatio());
            } else if (picture.deviceIndependentSize().toSize() != want.Size) {
                problems << QStringLiteral("entry %1 %2: %3 x %4 pixels")
                                .arg(entry)
                                .arg(key)
                                .arg(picture.width())
                                .arg(picture.height());
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void entryOutsideTheListGivesNothing() {
        for (const ImageList* list :
             {&kSunSignImages, &kStoneImages, &kAssociateStoneImages, &kYogaImages}) {
            for (int entry : {-1, 0, list->count() + 1}) {
                QVERIFY(list->key(entry).empty());
                QVERIFY(list->picture(entry).isNull());
            }
            QCOMPARE(list->entryOf("no such key.jpg"), 0);
        }
    }

    void postureDrawingsAreBlackOnWhite() {
        for (int entry = 1; entry <= kYogaImages.count(); ++entry) {
            const QImage image = kYogaImages.picture(entry).toImage();
            if (image.isNull()) {
                continue;  // reported by listHasItsEntriesInOrder
            }
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    colours.insert(image.pixel(x, y) | 0xFF000000);
                }
            }
            QVERIFY2(colours == QSet<QRgb>({0xFF000000, 0xFFFFFFFF}),
                     qPrintable(Text(kYogaImages.key(entry))));
        }
    }

    void windowIconIsAFigureOnATransparentGround() {
        const QImage icon = WindowIconPicture().toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(31, 31)), 0);
        const QRgb centre = icon.pixel(16, 14);
        QCOMPARE(qAlpha(centre), 255);
        QVERIFY(qGray(centre) < 80);  // a dark silhouette
        QVERIFY(!WindowIcon().isNull());
        QVERIFY(WindowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // The window icon shows what Windows shows for the program file, pixel for pixel: the two
    // files are made from one drawing, and one changed alone would show two different icons.
    void windowIconIsTheProgramFileIcon() {
        const QImage fileIcon(
            QStringLiteral(TOLVENAR_ASSETS_DIR "/") + Text(pictures::kProgramFileIconFile), "ico");
        QVERIFY(!fileIcon.isNull());
        QCOMPARE(WindowIconPicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 fileIcon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The window icon, read when first asked for, gives what an icon made of its picture at
    // once gives: each size and pixel ratio a window system asks for, and the size it reports.
    void windowIconAnswersAsItsPicture() {
        const QIcon made(WindowIconPicture());
        const QIcon icon = WindowIcon();
        QCOMPARE(icon.availableSizes(), made.availableSizes());
        for (const int side : {16, 24, 32, 48, 64}) {
            const QSize size(side, side);
            QCOMPARE(icon.actualSize(size), made.actualSize(size));
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                const QPixmap ours = icon.pixmap(size, ratio);
                const QPixmap qts = made.pixmap(size, ratio);
                QCOMPARE(ours.devicePixelRatio(), qts.devicePixelRatio());
                QCOMPARE(ours.toImage(), qts.toImage());
            }
        }
        const QIcon copy = icon;  // copies share the picture once read
        QCOMPARE(copy.pixmap(32).toImage(), made.pixmap(32).toImage());
    }

    void handPointers_data() {
        QTest::addColumn<QCursor>("cursor");
        QTest::addColumn<int>("maxColours");
        QTest::newRow("monochrome") << HandPointerMono() << 2;
        QTest::newRow("16 colours") << HandPointerColour() << 16;
    }

    // The hot spot is the topmost point of the hand: the tip of the index finger.
    void handPointers() {
        QFETCH(QCursor, cursor);
        QFETCH(int, maxColours);
        const QImage hand = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(hand.size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), HandPointerHotSpot());
        const QPoint tip = cursor.hotSpot();
        QCOMPARE(qAlpha(hand.pixel(tip)), 255);
        QSet<QRgb> colours;
        int topmost = hand.height();
        for (int y = 0; y < hand.height(); ++y) {
            for (int x = 0; x < hand.width(); ++x) {
                if (qAlpha(hand.pixel(x, y)) > 0) {
                    colours.insert(hand.pixel(x, y));
                    topmost = std::min(topmost, y);
                }
            }
        }
        QCOMPARE(topmost, tip.y());
        QVERIFY(colours.size() <= maxColours);
        QVERIFY(colours.contains(0xFF000000));  // outline
        QVERIFY(colours.contains(0xFFFFFFFF));  // the white hand
    }
};

QTEST_MAIN(PictureLibraryTest)
#include "picture_library_test.moc"
