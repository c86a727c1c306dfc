// The face each layout font is drawn in, chosen from a made-up list of installed families: the
// faces the layouts name first, then their stand-ins in order, then the first choice when
// nothing fits. Windows and Linux have lists of their own.
#include "ui/kit/fonts.h"
#include "ui/kit/form_setup.h"

#include <QLineEdit>

#include <QtTest>

using namespace tolvenar;

class FontsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { SetInstalledFamilies({}); }

    void faceIsTheFirstInstalledChoice_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("verdana");      // the family drawn for Verdana
        QTest::addColumn<QString>("msSansSerif");  // the family drawn for MS Sans Serif
#ifdef Q_OS_WIN
        QTest::newRow("both faces")
            << QStringList{"Arial", "Tahoma", "MS Sans Serif", "Verdana"} << "Verdana"
            << "MS Sans Serif";
        QTest::newRow("names in other case") << QStringList{"VERDANA", "ms sans serif"} << "Verdana"
                                             << "MS Sans Serif";
        QTest::newRow("Microsoft Sans Serif, no Verdana")
            << QStringList{"Arial", "Microsoft Sans Serif", "Tahoma"} << "Tahoma"
            << "Microsoft Sans Serif";
        QTest::newRow("Tahoma stands in for both") << QStringList{"Arial", "Tahoma"} << "Tahoma"
                                                   << "Tahoma";
        QTest::newRow("a Linux host's faces")
            << QStringList{"Liberation Sans", "DejaVu Sans"} << "DejaVu Sans"
            << "Liberation Sans";
        QTest::newRow("Arial alone") << QStringList{"Arial", "Times New Roman"} << "Arial"
                                     << "Arial";
        QTest::newRow("none of them") << QStringList{"Times New Roman", "Courier New"} << "Verdana"
                                      << "MS Sans Serif";
#else
        QTest::newRow("look-alikes")
            << QStringList{"Verdana", "Liberation Sans", "DejaVu Sans"} << "DejaVu Sans"
            << "Liberation Sans";
        QTest::newRow("DejaVu Sans alone") << QStringList{"DejaVu Sans"} << "DejaVu Sans"
                                           << "DejaVu Sans";
        QTest::newRow("Windows' own faces") << QStringList{"MS Sans Serif", "Verdana"} << "Verdana"
                                            << "MS Sans Serif";
        QTest::newRow("none of them") << QStringList{"Noto Serif"} << "DejaVu Sans"
                                      << "Liberation Sans";
#endif
    }
    void faceIsTheFirstInstalledChoice() {
        QFETCH(QStringList, installed);
        QFETCH(QString, verdana);
        QFETCH(QString, msSansSerif);
        SetInstalledFamilies([installed] { return installed; });
        QCOMPARE(MapFont(FontSpec{FontFace::Verdana, 8.25}).family(), verdana);
        QCOMPARE(MapFont(FontSpec{FontFace::MsSansSerif, 8.25, true}).family(), msSansSerif);
    }

    // Where a face is installed under the name the form gives (Verdana on Windows), its mapped
    // font names it too: set while a form is built, it is mapped once and keeps its size.
    void faceInstalledUnderItsOwnNameIsMappedOnce() {
        SetInstalledFamilies([] { return QStringList{"Verdana", "MS Sans Serif"}; });
        QWidget window;
        auto* box = new QLineEdit(&window);
        {
            const FormFontMapping mapping;
            box->setFont(QFont(QStringLiteral("Verdana"), 9));
        }
        QCOMPARE(box->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(box->font().pixelSize(), 12);
        // Finishing the window keeps it too.
        FinishSetup(&window, WindowRole::TopLevel);
        QCOMPARE(box->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(box->font().pixelSize(), 12);
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
