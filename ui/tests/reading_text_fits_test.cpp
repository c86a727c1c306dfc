// Every text of a reading stays in view: over the readings of all twelve signs, no caption or
// value on the three pages runs under another control or past the edge of its page.
#include "display_harness.h"

#include "ui/reading_request.h"
#include "ui/tests/window_checks.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <algorithm>

using namespace tolvenar;
using namespace tolvenar::testing;

namespace {

// Where a label draws its text: a wrapping label within its own rectangle, a single-line one
// from its left edge for the width of the text.
QRect TextRect(const QLabel* label) {
    if (label->wordWrap()) {
        return label->geometry();
    }
    const QFontMetrics metrics(label->font());
    const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
    return QRect(label->pos(), text.boundedTo(QSize(QWIDGETSIZE_MAX, label->height())));
}

// The part of a sibling that hides text: a label's text, any other control's whole rectangle.
QRect Covers(const QWidget* sibling) {
    if (const auto* label = qobject_cast<const QLabel*>(sibling);
        label && label->pixmap().isNull()) {
        return label->text().isEmpty() ? QRect() : TextRect(label);
    }
    return sibling->geometry();
}

}  // namespace

class ReadingTextFitsTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTextStaysInView_data() {
        QTest::addColumn<int>("monthIndex");
        // The 10th of each month: one date for each of the twelve signs.
        for (int month = 0; month < 12; ++month) {
            QTest::addRow("month %d", month + 1) << month;
        }
    }
    void everyTextStaysInView() {
        QFETCH(int, monthIndex);
        ProgramRun run;
        run.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), monthIndex, 9, 1980);
        RequestReading(*run.windows);
        QVERIFY(run.messages.shown.isEmpty());
        DisplayWindow* display = run.display();
        QVERIFY(display);
        for (const char* pageName : {"Frame4", "Frame3", "Frame1"}) {
            auto* page = qobject_cast<QFrame*>(testing::NamedControls(display).widget(pageName));
            QVERIFY(page);
            const QRect visible = page->contentsRect();
            // The text that takes the largest share of the free width before the next control on
            // its row, reported for the figures.
            double fullest = 0;
            QString tightest;
            for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (label->isHidden() || !label->pixmap().isNull() || label->text().isEmpty()) {
                    continue;
                }
                const QRect text = TextRect(label);
                const QString name = label->objectName();
                int freeRight = visible.right();
                for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (other == label || other->isHidden()) {
                        continue;
                    }
                    const QRect covers = Covers(other);
                    QVERIFY2(!text.intersects(covers),
                             qPrintable(QStringLiteral("%1 \"%2\" runs under %3")
                                            .arg(name, label->text(), other->objectName())));
                    const bool sameRow =
                        covers.top() <= text.bottom() && covers.bottom() >= text.top();
                    if (sameRow && covers.left() > text.left()) {
                        freeRight = std::min(freeRight, covers.left() - 1);
                    }
                }
                QVERIFY2(visible.contains(text),
                         qPrintable(QStringLiteral("%1 \"%2\" runs past its page: %3 px wide")
                                        .arg(name, label->text())
                                        .arg(text.width())));
                const int freeWidth = freeRight - text.left() + 1;
                if (double(text.width()) / freeWidth > fullest) {
                    fullest = double(text.width()) / freeWidth;
                    tightest = QStringLiteral("%1: %2 of %3 px free, %4 line(s)")
                                   .arg(name)
                                   .arg(text.width())
                                   .arg(freeWidth)
                                   .arg(label->wordWrap()
                                            ? text.height() / label->fontMetrics().lineSpacing()
                                            : 1);
                }
            }
            qInfo("%s: fullest row %s", pageName, qPrintable(tightest));
        }
    }
};

QTEST_MAIN(ReadingTextFitsTest)
#include "reading_text_fits_test.moc"
