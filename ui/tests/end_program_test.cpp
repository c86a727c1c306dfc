// EndProgram: every top-level window closed with its own closing steps, released afterwards,
// and the process ended exactly once, even when called from a window's own close handler.
#include "ui/end_program.h"
#include "test_support/message_recorder.h"
#include "ui/process_end.h"
#include "ui/refer_friend_window.h"

#include <QCloseEvent>
#include <QPointer>
#include <QtTest>

namespace tolvenar {

using namespace tolvenar::testing;

namespace {

// A window whose closing steps record whether the program was ending, and may refuse.
class RecordingWindow : public QWidget {
  public:
    explicit RecordingWindow(bool refuse = false, QWidget* parent = nullptr)
        : QWidget(parent), refuse_(refuse) {}
    int closes = 0;
    bool sawEnding = false;

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        sawEnding = IsProgramEnding();
        if (refuse_) {
            event->ignore();
        }
    }

  private:
    bool refuse_;
};

}  // namespace

class EndProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        processEnds_ = 0;
        windowsAtEnd_ = -1;
        SetProcessEnd([this] {
            ++processEnds_;
            windowsAtEnd_ = 0;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                windowsAtEnd_ += window->isVisible() ? 1 : 0;
            }
        });
    }
    void cleanup() {
        SetProcessEnd({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void closesEveryWindowThenEndsOnce() {
        MessageRecorder messages;
        QPointer<RecordingWindow> input = new RecordingWindow();
        QPointer<RecordingWindow> hidden = new RecordingWindow();
        QPointer<RecordingWindow> refusing = new RecordingWindow(true);
        QPointer<RecordingWindow> owned = new RecordingWindow(false, input);
        owned->setWindowFlag(Qt::Dialog);
        QPointer<ReferFriendWindow> nag = new ReferFriendWindow();
        for (QWidget* window : {static_cast<QWidget*>(input), static_cast<QWidget*>(refusing),
                                static_cast<QWidget*>(owned), static_cast<QWidget*>(nag)}) {
            window->show();
        }

        EndProgram();

        QCOMPARE(processEnds_, 1);
        QVERIFY(!IsProgramEnding());
        // Every shown window ran its closing steps, knowing the program was ending.
        for (RecordingWindow* window : {input.data(), refusing.data(), owned.data()}) {
            QVERIFY(window->closes >= 1);
            QVERIFY(window->sawEnding);
        }
        QCOMPARE(refusing->isVisible(), true);  // its refusal is ignored: it is released
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!input && !hidden && !refusing && !owned && !nag);
        QVERIFY(messages.shown.isEmpty());
    }

    void windowsAreClosedBeforeTheProcessEnds() {
        auto* window = new RecordingWindow();
        window->show();
        EndProgram();
        QCOMPARE(windowsAtEnd_, 0);
    }

    // The refer-a-friend window ends the program from its own close handler; releasing it
    // there would pull the window out from under that handler.
    void calledFromTheNagWindowsCloseHandler() {
        QPointer<ReferFriendWindow> nag = new ReferFriendWindow();
        QPointer<RecordingWindow> input = new RecordingWindow();
        input->hide();
        nag->show();
        QVERIFY(nag->close());
        QCOMPARE(processEnds_, 1);
        QVERIFY(input->closes >= 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nag && !input);
        QCOMPARE(processEnds_, 1);
    }

  private:
    int processEnds_ = 0;
    int windowsAtEnd_ = -1;  // visible top-level windows when the process end was called
};

}  // namespace tolvenar

QTEST_MAIN(tolvenar::EndProgramTest)
#include "end_program_test.moc"
