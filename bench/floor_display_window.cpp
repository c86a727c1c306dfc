/*
 * Builds the reading floor's display window: a fixed-size widget with a three-page tab container,
 * each page filled with labels, read-only text boxes and resource pictures, and the last page
 * shown first. The pages share one running picture index, so they must be filled in order 0, 1, 2
 * to hand out the five pictures once each.
 */
#include "bench/floor_display_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tolvenar::bench {

namespace {

// The five pictures of the benchmarked reading (20 January), embedded as resources.
constexpr const char* kPictures[] = {":/floor/aquarius.jpg", ":/floor/hagalaz.jpg",
                                     ":/floor/perthro.jpg", ":/floor/hagalaz_m.jpg",
                                     ":/floor/hagalaz_h.jpg"};

// Page contents: 14 + 13 + 13 = 40 labels, 3 × 2 = 6 text boxes, and 1 + 2 + 2 = 5 pictures, which
// must equal the length of kPictures.
constexpr int kLabelsPerPage[] = {14, 13, 13};
constexpr int kBoxesPerPage = 2;
constexpr int kPicturesPerPage[] = {1, 2, 2};

const QString& Paragraph() {
    // Built once on first use and shared by all six boxes.
    static const QString text =
        QStringLiteral(
            "A paragraph of reading text of about the length the program shows in its boxes. It "
            "wraps over several lines, so the box lays it out, measures it and draws it with the "
            "window font. ")
            .repeated(4);
    return text;
}

void FillPage(QWidget* page, int index, int& picture) {
    for (int row = 0; row < kLabelsPerPage[index]; ++row) {
        const int top = 16 + row * 18;
        // Odd rows move up one row so that each value sits beside its heading: rows 0 and 1 both
        // land at top 16.
        if (row % 2 == 0) {
            (new QLabel(QStringLiteral("Field heading %1").arg(row), page))->move(8, top);
        } else {
            (new QLabel(QStringLiteral("A value of a few words %1").arg(row), page))
                ->move(200, top - 18);
        }
    }
    for (int box = 0; box < kBoxesPerPage; ++box) {
        auto* edit = new QPlainTextEdit(page);
        edit->setReadOnly(true);
        edit->setPlainText(Paragraph());
        edit->setGeometry(8, 280 + box * 80, 600, 63);
    }
    for (int shown = 0; shown < kPicturesPerPage[index]; ++shown, ++picture) {
        const QPixmap pixmap(QString::fromLatin1(kPictures[picture]));
        // A missing resource ends the program rather than timing a window with an empty picture.
        if (pixmap.isNull()) {
            qFatal("floor picture %s missing", kPictures[picture]);
        }
        auto* box = new QLabel(page);
        box->setPixmap(pixmap);
        box->move(560, 8 + shown * 150);
        box->adjustSize();
    }
}

}  // namespace

FloorDisplayWindow::FloorDisplayWindow() {
    setFixedSize(760, 566);
    // Closing the window deletes it, so each back step frees the window that the click created.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* tabs = new QTabWidget(this);
    tabs->setGeometry(0, 24, 761, 497);
    int picture = 0;
    for (int index = 0; index < 3; ++index) {
        auto* page = new QWidget();
        FillPage(page, index, picture);
        tabs->addTab(page, QStringLiteral("Page %1").arg(index));
    }
    tabs->setCurrentIndex(2);
    (new QLabel(QStringLiteral("A heading line above the pages"), this))->move(8, 4);
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    back->setGeometry(664, 532, 81, 25);
}

}  // namespace tolvenar::bench
