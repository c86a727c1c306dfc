// Memory stays flat over many readings: after a warm-up, requesting a reading and going back
// again and again keeps no more memory than a few bytes a reading. Run offscreen and on a
// private X server, where X11 keeps records of its own for every window made.
#include "display_harness.h"

#include "ui/application_setup.h"
#include "ui/reading_request.h"

#include <QFile>
#include <QTest>

// AddressSanitizer replaces malloc, so the C library's figures never see the program's
// allocations; its own allocator counts them instead. GCC defines __SANITIZE_ADDRESS__,
// clang answers __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define TOLVENAR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVENAR_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(TOLVENAR_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

using namespace tolvenar;
using namespace tolvenar::testing;

namespace {

// Bytes the program has taken from the heap and not given back. Under the sanitizer, freed
// blocks wait in its quarantine but no longer count as allocated.
long HeapInUse() {
#if defined(TOLVENAR_ADDRESS_SANITIZER)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    malloc_trim(0);
    return static_cast<long>(mallinfo2().uordblks);
#endif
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
        QVERIFY(run.messages.shown.isEmpty());
        const long heapBefore = HeapInUse();
        const long residentBefore = ResidentKb();
        constexpr int kReadings = 300;
        for (int i = 0; i < kReadings; ++i) {
            cycle();
        }
        const long heapGrowth = HeapInUse() - heapBefore;
        qInfo("%d readings: heap %+ld bytes (%+ld a reading), resident set %+ld kB", kReadings,
              heapGrowth, heapGrowth / kReadings, ResidentKb() - residentBefore);
        // The resident set may grow by 100 kB over 1,000 readings, and each block kept costs the
        // heap more than its bytes: 72 bytes a reading in use grew it by 130 kB. A quarter of it.
        QVERIFY2(heapGrowth < 25 * kReadings,
                 qPrintable(QStringLiteral("heap grew %1 bytes").arg(heapGrowth)));
    }
};

QTEST_MAIN(ReadingSoakTest)
#include "reading_soak_test.moc"
