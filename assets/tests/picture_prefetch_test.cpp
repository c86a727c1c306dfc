// Pictures decoded ahead on Qt's thread pool are the pictures of their files, at the screen's
// pixel ratio, whether asked for while still being decoded or after; entries outside a list are
// left out. A process of its own, so that no picture is kept before the test asks for it.
#include "assets/image_lists.h"
#include "assets/picture_tables.h"

#include <QImageReader>
#include <QThreadPool>
#include <QtTest>

#include <vector>

using namespace tolvenar;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text));
}

// The entry's file read straight from the resources: the sharp copy on a screen of ratio 2.
QImage FileOf(const ImageList& list, const pictures::ListTable& table, int entry) {
    const bool sharp = qGuiApp->devicePixelRatio() > 1.0;
    const std::string key = sharp ? HighDensityKey(list.key(entry)) : std::string(list.key(entry));
    QImageReader reader(":/tolvenar/" + Text(table.Folder) + "/" + Text(key),
                        table.Format == pictures::StoredFormat::Gif ? "gif" : "jpeg");
    QImage image = reader.read();
    image.setDevicePixelRatio(sharp ? 2.0 : 1.0);
    return image;
}

std::vector<PictureRequest> EveryEntry(const ImageList& list) {
    std::vector<PictureRequest> requests;
    for (int entry = 1; entry <= list.count(); ++entry) {
        requests.push_back({&list, entry});
    }
    return requests;
}

}  // namespace

Q_DECLARE_METATYPE(const ImageList*)
Q_DECLARE_METATYPE(const pictures::ListTable*)

class PicturePrefetchTest : public QObject {
    Q_OBJECT

  private slots:
    void prefetchedPicturesAreTheirFiles_data() {
        QTest::addColumn<const ImageList*>("list");
        QTest::addColumn<const pictures::ListTable*>("table");
        QTest::addColumn<bool>("waitFirst");
        QTest::newRow("sun signs, asked while decoding")
            << &kSunSignImages << &pictures::kSunsignList << false;
        QTest::newRow("rune stones, asked after") << &kStoneImages << &pictures::kStoneList << true;
        QTest::newRow("planets' stones, asked while decoding")
            << &kAssociateStoneImages << &pictures::kAssociateStoneList << false;
        QTest::newRow("postures (GIF), asked after")
            << &kYogaImages << &pictures::kYogaList << true;
    }

    void prefetchedPicturesAreTheirFiles() {
        QFETCH(const ImageList*, list);
        QFETCH(const pictures::ListTable*, table);
        QFETCH(bool, waitFirst);
        PrefetchPictures(EveryEntry(*list));
        if (waitFirst) {
            QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        }
        for (int entry = 1; entry <= list->count(); ++entry) {
            const QImage expected = FileOf(*list, *table, entry);
            QVERIFY2(!expected.isNull(), qPrintable(Text(list->key(entry))));
            const QPixmap shown = list->picture(entry);
            QCOMPARE(shown.devicePixelRatio(), expected.devicePixelRatio());
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    void entriesOutsideTheListAreLeftOut() {
        const std::vector<PictureRequest> requests = {
            {&kYogaImages, 0}, {&kYogaImages, kYogaImages.count() + 1}, {&kYogaImages, -1}};
        PrefetchPictures(requests);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QVERIFY(kYogaImages.picture(0).isNull());
        QVERIFY(kYogaImages.picture(kYogaImages.count() + 1).isNull());
    }
};

QTEST_MAIN(PicturePrefetchTest)
#include "picture_prefetch_test.moc"
