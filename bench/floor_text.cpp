// The start-up text floor: a generic window with as many controls of each kind as the input
// window, in Qt's default face and palette, with no pictures, shown, and the program ended one
// event-loop turn after its first paint. Reports main-to-painted time, as the bare floor does.
//
// The controls, counted from ui/input_window.ui and what the input window adds at run time:
//   labels       7: a heading, an introduction of 120 characters, the three name captions, and
//                   two offers of 161 and 184 characters in one place, one above the other
//                   (their texts and the heading's are set at run time; the long ones wrap)
//   text boxes   3 QLineEdit, empty
//   lists        3 QComboBox of 12, 31 and 151 items (month names, days 1 to 31, years 1900 to
//                   2050, filled at run time), the first item of each chosen
//   buttons      2 QPushButton; one lies below the visible part of the window, as in the form
//   frames       2 QFrame boxes; 3 QGroupBox with titles, one of them flat and holding the
//                   other two
//   menu bar     1 QMenuBar: two menus (2 entries; 4 entries and 2 separators) and two entries
//                   of its own, one of them hidden
// Client area 497 × 281 below the menu bar. Texts are generic, of the input window's lengths.
#include "bench/bench_clock.h"
#include "bench/first_paint.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Generic text of `length` characters, words and spaces.
QString Text(qsizetype length) {
    static const QString words = QStringLiteral(
        "Generic words of a label that is long enough to wrap over more than one line of the "
        "window, as the longer captions do. ");
    return words.repeated(static_cast<int>(length / words.size() + 1)).left(length);
}

QLabel* AddLabel(QWidget* parent, const QRect& geometry, qsizetype length, bool wrap) {
    auto* label = new QLabel(Text(length), parent);
    label->setGeometry(geometry);
    label->setWordWrap(wrap);
    return label;
}

QFrame* AddBox(QWidget* parent, const QRect& geometry) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(geometry);
    return frame;
}

QGroupBox* AddGroup(QWidget* parent, const QString& title, const QRect& geometry) {
    auto* group = new QGroupBox(title, parent);
    group->setGeometry(geometry);
    return group;
}

QComboBox* AddList(QWidget* parent, const QRect& geometry, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setGeometry(geometry);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

QStringList Numbers(int first, int last) {
    QStringList numbers;
    for (int n = first; n <= last; ++n) {
        numbers << QString::number(n);
    }
    return numbers;
}

QStringList Names(int count) {
    QStringList names;
    for (int n = 1; n <= count; ++n) {
        names << QStringLiteral("Name %1").arg(n);
    }
    return names;
}

void AddMenus(QMenuBar* bar) {
    QMenu* first = bar->addMenu(QStringLiteral("&First"));
    first->addAction(QStringLiteral("Entry of twenty-three"));
    first->addAction(QStringLiteral("E&nd"));
    QMenu* second = bar->addMenu(QStringLiteral("&Second"));
    second->addAction(QStringLiteral("&Twelve chars"));
    second->addAction(QStringLiteral("&Entry of fifteen"));
    second->addSeparator();
    second->addAction(QStringLiteral("&Entry of twenty-six chars"));
    second->addSeparator();
    second->addAction(QStringLiteral("&Entry fourteen"));
    bar->addAction(QStringLiteral("&Third"));
    bar->addAction(QStringLiteral("Hidden &entry"))->setVisible(false);
}

void AddControls(QWidget* client) {
    QFrame* top = AddBox(client, {0, 0, 497, 41});
    AddLabel(top, {8, 8, 480, 31}, 51, true);
    AddLabel(client, {8, 48, 481, 33}, 120, true);

    QGroupBox* details = AddGroup(client, Text(33), {0, 80, 497, 147});
    details->setFlat(true);
    QGroupBox* names = AddGroup(details, Text(4), {8, 16, 483, 67});
    AddLabel(names, {74, 16, 53, 13}, 11, false);
    AddLabel(names, {210, 16, 73, 13}, 11, false);
    AddLabel(names, {354, 16, 54, 13}, 10, false);
    for (const QRect& geometry :
         {QRect(40, 30, 127, 23), QRect(175, 30, 131, 23), QRect(314, 30, 129, 23)}) {
        (new QLineEdit(names))->setGeometry(geometry);
    }
    QGroupBox* date = AddGroup(details, Text(13), {8, 96, 267, 43});
    AddList(date, {8, 16, 97, 21}, Names(12));
    AddList(date, {120, 16, 57, 21}, Numbers(1, 31));
    AddList(date, {192, 16, 65, 21}, Numbers(1900, 2050));
    (new QPushButton(Text(23), details))->setGeometry(280, 102, 211, 37);

    QFrame* bottom = AddBox(client, {0, 224, 497, 57});
    // Two opaque labels in one place: the one above covers the other.
    AddLabel(bottom, {8, 11, 479, 41}, 161, true)->setAutoFillBackground(true);
    AddLabel(bottom, {8, 11, 479, 41}, 184, true)->setAutoFillBackground(true);
    (new QPushButton(QStringLiteral("E&nd"), client))->setGeometry(336, 376, 139, 21);
}

}  // namespace

int main(int argc, char* argv[]) {
    const long long start = tolvenar::bench::NowMicroseconds();
    QApplication app(argc, argv);
    QMainWindow window;
    AddMenus(window.menuBar());
    auto* client = new QWidget();
    client->setFixedSize(497, 281);
    AddControls(client);
    window.setCentralWidget(client);
    tolvenar::bench::AfterFirstPaint(&window, [start] {
        tolvenar::bench::Report("main_to_painted_us", tolvenar::bench::NowMicroseconds() - start);
        // exit, not quit: quit first closes every window, which runs the exit flow.
        QCoreApplication::exit(0);
    });
    window.show();
    return app.exec();
}
