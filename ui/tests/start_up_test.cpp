// Start-up: the offer label draw, the single-instance lock and the start-up sequence.
#include "settings/settings_store.h"
#include "test_support/message_recorder.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/instance_guard.h"
#include "ui/kit/message_boxes.h"
#include "ui/offer_label.h"
#include "ui/process_end.h"
#include "ui/program_windows.h"
#include "ui/random_number.h"
#include "ui/refer_friend_window.h"
#include "ui/start_program.h"
#include "ui/tests/window_checks.h"
#include "ui/update_reminder.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>
#include <random>

using namespace tolvenar;

namespace {

// Position of a label among its parent's children: later ones are drawn in front.
int StackPosition(const InputWindow& window, const char* name) {
    QWidget* label = testing::Control(&window, name);
    return static_cast<int>(label->parentWidget()->children().indexOf(label));
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        settingsFolder_ = std::make_unique<QTemporaryDir>();
        SetSettingsFolder(settingsFolder_->path());
        SetProcessEnd([this] { ++processEnds_; });
    }

    void init() {
        lockFolder_ = std::make_unique<QTemporaryDir>();
        SetInstanceLockDirectory(lockFolder_->path());
        messages_.shown.clear();
        processEnds_ = 0;
    }

    void cleanup() {
        ReleaseInstanceLock();
        SetRandomSource({});
    }

    // r x 6 + 1 in single precision, rounded to nearest with ties to even.
    void drawnNumberRoundsHalfToEven_data() {
        QTest::addColumn<float>("scaled");  // the wanted value of r x 6 + 1
        QTest::addColumn<int>("number");
        QTest::newRow("r = 0") << 1.0f << 1;
        QTest::newRow("1.5 up to even") << 1.5f << 2;
        QTest::newRow("2.5 down to even") << 2.5f << 2;
        QTest::newRow("3.5 up to even") << 3.5f << 4;
        QTest::newRow("4.5 down to even") << 4.5f << 4;
        QTest::newRow("5.5 up to even") << 5.5f << 6;
        QTest::newRow("6.5 down to even") << 6.5f << 6;
        QTest::newRow("below a half") << 3.4f << 3;
        QTest::newRow("above a half") << 3.6f << 4;
    }
    void drawnNumberRoundsHalfToEven() {
        QFETCH(float, scaled);
        QFETCH(int, number);
        const float r = (scaled - 1.0f) / 6.0f;
        QCOMPARE(r * 6.0f + 1.0f, scaled);  // the row really reaches its value
        QCOMPARE(OfferNumberFor(r), number);
    }

    void largestDrawGivesSeven() {
        const float below1 = std::nextafter(1.0f, 0.0f);
        QCOMPARE(OfferNumberFor(below1), 7);
    }

    // 1 and 7 come up half as often as each of 2 to 6.
    void drawSharesOverASeededGenerator() {
        std::mt19937 generator(20240601);
        std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
        SetRandomSource([&] { return uniform(generator); });
        constexpr int kDraws = 120000;
        std::array<int, 8> counts{};
        for (int i = 0; i < kDraws; ++i) {
            const int number = OfferNumberFor(NextRandom());
            QVERIFY(number >= 1 && number <= 7);
            ++counts[static_cast<std::size_t>(number)];
        }
        // Expected 10000 for 1 and 7, 20000 for 2 to 6; 600 is over five standard deviations.
        for (int number = 1; number <= 7; ++number) {
            const int expected = (number == 1 || number == 7) ? kDraws / 12 : kDraws / 6;
            QVERIFY2(std::abs(counts[static_cast<std::size_t>(number)] - expected) < 600,
                     qPrintable(QString::number(number)));
        }
    }

    void drawChoosesTheLabelInFront_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("front");
        QTest::newRow("1") << 0.0f << 1 << "lblCobrand";
        QTest::newRow("2") << 0.25f << 2 << "lblFullBrand";
        QTest::newRow("3") << 0.34f << 3 << "lblCobrand";
        QTest::newRow("4") << 0.5f << 4 << "lblFullBrand";
        QTest::newRow("5") << 0.67f << 5 << "lblCobrand";
        QTest::newRow("6") << 0.75f << 6 << "lblFullBrand";
        QTest::newRow("7 keeps the build order") << 0.99f << 7 << "lblCobrand";
    }
    void drawChoosesTheLabelInFront() {
        QFETCH(float, r);
        QFETCH(int, number);
        QFETCH(QString, front);
        ProgramWindows windows;
        InputWindow& window = windows.inputWindow();
        // Start from the other label in front, so that every draw but 7 has to change it.
        const QString back =
            front == u"lblCobrand" ? QStringLiteral("lblFullBrand") : QStringLiteral("lblCobrand");
        if (number != 7) {
            testing::NamedControls(&window).widget(back)->raise();
        }
        SetRandomSource([r] { return r; });
        DrawOfferLabel(window);
        QCOMPARE(lastOfferNumber, number);
        const char* frontName = front == u"lblCobrand" ? "lblCobrand" : "lblFullBrand";
        const char* backName = front == u"lblCobrand" ? "lblFullBrand" : "lblCobrand";
        QVERIFY(StackPosition(window, frontName) > StackPosition(window, backName));
    }

    void lockIsExclusiveAndReleased() {
        std::optional<InstanceGuard> first(std::in_place, lockFolder_->path());
        QCOMPARE(first->state(), InstanceGuard::State::Acquired);
        {
            InstanceGuard second(lockFolder_->path());
            QCOMPARE(second.state(), InstanceGuard::State::Busy);
        }
        first.reset();
        InstanceGuard third(lockFolder_->path());
        QCOMPARE(third.state(), InstanceGuard::State::Acquired);
    }

    // Each lock folder is a lock of its own, on Windows too (a mutex named after the folder):
    // tests that run side by side with their own folders never take each other's lock.
    void locksInTwoFoldersAreIndependent() {
        QTemporaryDir otherFolder;
        InstanceGuard first(lockFolder_->path());
        InstanceGuard second(otherFolder.path());
        QCOMPARE(first.state(), InstanceGuard::State::Acquired);
        QCOMPARE(second.state(), InstanceGuard::State::Acquired);
    }

    // A program started from here (a browser) must not inherit and so keep the lock.
    void lockNotInheritedByChildProcesses() {
        std::optional<InstanceGuard> held(std::in_place, lockFolder_->path());
        QCOMPARE(held->state(), InstanceGuard::State::Acquired);
        QProcess child;
#ifdef Q_OS_WIN
        // The command interpreter waits for commands on its input, which stays open.
        child.start(QStringLiteral("cmd.exe"), {});
#else
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
#endif
        QVERIFY(child.waitForStarted());
        held.reset();
        InstanceGuard next(lockFolder_->path());
        child.kill();
        child.waitForFinished();
        QCOMPARE(next.state(), InstanceGuard::State::Acquired);
    }

#ifndef Q_OS_WIN
    // The lock file and its folder exist on Linux only; Windows keeps a named mutex.
    void leftoverLockFileIsHarmless() {
        QFile leftover(lockFolder_->path() + QStringLiteral("/Tolvenar.lock"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("12345 garbage\n\0\xff", 16);
        leftover.close();
        InstanceGuard guard(lockFolder_->path());
        QCOMPARE(guard.state(), InstanceGuard::State::Acquired);
    }

    void missingLockFolderLetsTheProgramStart() {
        InstanceGuard guard(lockFolder_->path() + QStringLiteral("/no/such/folder"));
        QCOMPARE(guard.state(), InstanceGuard::State::Unavailable);
        SetInstanceLockDirectory(lockFolder_->path() + QStringLiteral("/no/such/folder"));
        QVERIFY(!AnotherInstanceIsRunning());
    }
#endif

    void startShowsTheInputWindow() {
        SetRandomSource([] { return 0.5f; });
        ProgramWindows windows;
        StartProgram(windows);
        QVERIFY(messages_.shown.isEmpty());
        QCOMPARE(processEnds_, 0);
        QVERIFY(windows.loadedInputWindow());
        QVERIFY(windows.loadedInputWindow()->isVisible());
        QCOMPARE(lastOfferNumber, 4);
        QVERIFY(StackPosition(*windows.loadedInputWindow(), "lblFullBrand") >
                StackPosition(*windows.loadedInputWindow(), "lblCobrand"));
        // The lock is kept while the program runs.
        QCOMPARE(InstanceGuard(lockFolder_->path()).state(), InstanceGuard::State::Busy);
    }

    // The reminder's question keeps its carriage return; the real box shows its two sentences
    // on two lines, whichever style draws it.
    void updateQuestionShowsTwoLines_data() {
        QTest::addColumn<QString>("style");
        for (const QString& key : QStyleFactory::keys()) {
            QTest::newRow(qPrintable(key)) << key;
        }
    }
    void updateQuestionShowsTwoLines() {
        QFETCH(QString, style);
#ifdef Q_OS_WIN
        // Windows draws message boxes in its own message font, which only its own platform
        // has; the run of this test on that platform checks them.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QSKIP("the offscreen platform has no Windows message font");
        }
#endif
        QVERIFY(kUpdateQuestion.contains(u'\r'));
        std::unique_ptr<QStyle> drawnBy(QStyleFactory::create(style));
        const auto box = MakeMessageBox(QMessageBox::Information, kUpdateQuestion,
                                        QMessageBox::Yes | QMessageBox::No);
        box->setStyle(drawnBy.get());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QStringList lines = label->text().split(u'\n');
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("There maybe an update to this software available"),
                              QStringLiteral("Do you want to check for an update?")}));
        const QFontMetrics metrics(label->font());
        // More than one line's height (Windows' message font sets its lines a pixel closer
        // than its line spacing).
        QVERIFY2(2 * label->height() > 3 * metrics.lineSpacing(),
                 qPrintable(QStringLiteral("label %1 px high").arg(label->height())));
        // Both sentences fit on their own lines, so neither was wrapped onto a third.
        QVERIFY(label->height() < 3 * metrics.lineSpacing());
        box->hide();
    }

    void secondInstanceSaysSoAndEnds() {
        InstanceGuard running(lockFolder_->path());
        QCOMPARE(running.state(), InstanceGuard::State::Acquired);
        ProgramWindows windows;
        StartProgram(windows);
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Application is already running")});
        QCOMPARE(processEnds_, 1);
        QVERIFY(!windows.loadedInputWindow());
        QVERIFY(!windows.loadedReferFriendWindow());
        QCOMPARE(running.state(), InstanceGuard::State::Acquired);
    }

  private:
    std::unique_ptr<QTemporaryDir> settingsFolder_;
    std::unique_ptr<QTemporaryDir> lockFolder_;
    testing::MessageRecorder messages_;
    int processEnds_ = 0;
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
