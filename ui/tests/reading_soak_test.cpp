// Memory stays flat over many readings: after a warm-up, requesting a reading and going back
// again and again keeps no more memory than a few bytes a reading.
#include "display_harness.h"

#include "ui/application_setup.h"
#include "ui/reading_request.h"

#include <QFile>
#include <QTest>

#include <malloc.h>

using namespace tolvenar;
using namespace tolvenar::testing;

namespace {

// Bytes the program has taken from the heap and not given back.
long HeapInUse() {
    malloc_trim(0);
    return static_cast<long>(mallinfo2().uordblks);
}

// Resident set in kB, for the figures printed.
long ResidentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return statm.readAll().split(' ').value(1).toLong() * 4;
}

}  // namespace

class ReadingSoakTest : public QObject {
    Q_OBJECT
  private slots:
    void readingsKeepNoMemory() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps freed memory in quarantine");
#endif
        SetUpApplication();
        ProgramRun run;
        run.enter(QStringLiteral("ADA"), QStringLiteral("LOVELACE"), 8, 9, 1980);
        const auto cycle = [&run] {
            RequestReading(*run.windows);
            QCoreApplication::processEvents();
            run.display()->goBack();
            QCoreApplication::processEvents();
            ProgramRun::UnloadClosedWindows();
        };
        // Caches, fonts and the refer-a-friend window settle during the warm-up; Qt's own tables
        // take about 20 kB more once within the first hundred readings or so.
        for (int i = 0; i < 200; ++i) {
            cycle();
        }
        QVERIFY(run.messages.isEmpty());
        const long heapBefore = HeapInUse();
        const long residentBefore = ResidentKb();
        constexpr int kReadings = 300;
        for (int i = 0; i < kReadings; ++i) {
            cycle();
        }
        const long heapGrowth = HeapInUse() - heapBefore;
        qInfo("%d readings: heap %+ld bytes (%+ld a reading), resident set %+ld kB", kReadings,
              heapGrowth, heapGrowth / kReadings, ResidentKb() - residentBefore);
        // 100 bytes a reading is 100 kB over 1,000 readings.
        QVERIFY2(heapGrowth < 100 * kReadings,
                 qPrintable(QStringLiteral("heap grew %1 bytes").arg(heapGrowth)));
    }
};

QTEST_MAIN(ReadingSoakTest)
#include "reading_soak_test.moc"
