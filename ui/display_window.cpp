#include "ui/display_window.h"

#include "assets/default_pictures.h"
#include "assets/fixed_pictures.h"
#include "ui/about_window.h"
#include "ui/display_layout.h"
#include "ui/input_window.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/menu_table.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_chrome.h"
#include "ui/program_windows.h"
#include "ui/refer_friend_window.h"
#include "ui/shared_texts.h"
#include "web/links.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace tolvenar {

namespace {

using display_layout::kTabContainer;
using display_layout::kTabPages;

constexpr const char* kReadingBoxes[] = {
    "txtSunSignPositiveTraits",       "txtSunSignNegativeTraits", "txtAboutRuneStone",
    "txtAssociateMoreAboutRuneStone", "txtBodyPosition",          "txtHandPosition",
};

// Keeps a page frame at its place relative to the tabbed container whatever the height of the
// tab row: the page starts below the tabs, the frame 360 twips below the container's top.
class PageFrameAnchor : public QObject {
  public:
    PageFrameAnchor(QWidget* container, QWidget* page, QWidget* frame)
        : QObject(page), container_(container), page_(page), frame_(frame), place_(frame->pos()) {}

    void place() { frame_->move(page_->mapFrom(container_, place_)); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == page_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                                 event->type() == QEvent::Show)) {
            place();
        }
        return false;
    }

  private:
    QWidget* container_;
    QWidget* page_;
    QWidget* frame_;
    QPoint place_;  // pixels relative to the container
};

// The one row of tabs fits in the room above the page frames, whatever the style's tab height.
class TabRow : public QTabBar {
  public:
    explicit TabRow(int height) : height_(height) {}

  protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(std::min(size.height(), height_));
        return size;
    }

  private:
    int height_;
};

class TabContainer : public QTabWidget {
  public:
    TabContainer(QWidget* parent, int rowHeight) : QTabWidget(parent) {
        setTabBar(new TabRow(rowHeight));
    }
};

}  // namespace

DisplayWindow::DisplayWindow(ProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), windows_(windows) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    ApplyWindowSpec(this, client, display_layout::kWindow, WindowRole::TopLevel);
    setWindowIcon(WindowIcon());
    menu_ = BuildMenuBar(menuBar(), display_layout::Menu());

    buildTabs(client);
    BuildControls(client, display_layout::kWindow.font, display_layout::Controls(), controls_);
    SetCaption(controls_.widget(QStringLiteral("Label61")), DiscussionBoardInvitation());
    anchorPageFrames();
    showDefaultPictures();

    // The container takes its focus place between cmdBack and the first reading box.
    QWidget::setTabOrder(controls_.widget(QStringLiteral("cmdBack")), tabs());
    QWidget::setTabOrder(tabs(), controls_.widget(QStringLiteral("txtSunSignPositiveTraits")));

    for (const char* name : kReadingBoxes) {
        if (auto* box = controls_.get<QPlainTextEdit>(QString::fromLatin1(name))) {
            clipboardGuard_.guard(box);
        }
    }
    connectCommands();
    CentreOnScreen(this);
}

QTabWidget* DisplayWindow::tabs() const {
    return controls_.get<QTabWidget>(QString::fromLatin1(kTabContainer.name));
}

void DisplayWindow::buildTabs(QWidget* client) {
    auto* tabs = new TabContainer(client, TwipsToPixels(kTabContainer.tabRowHeight));
    tabs->setObjectName(QString::fromLatin1(kTabContainer.name));
    // No pane frame: the pages start right below the one row of tabs.
    tabs->setDocumentMode(true);
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
    tabs->setGeometry(TwipsRect(kTabContainer.left, kTabContainer.top, kTabContainer.width,
                                kTabContainer.height));
    QPalette tabPalette = tabs->tabBar()->palette();
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    tabPalette.setColor(QPalette::Button, buttonFace);
    tabPalette.setColor(QPalette::Window, buttonFace);
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
        tabPalette.setColor(role, QColor::fromRgb(kTabContainer.captionColour));
    }
    tabs->tabBar()->setPalette(tabPalette);
    controls_.add(tabs->objectName(), tabs);
    for (const display_layout::TabPageSpec& spec : kTabPages) {
        auto* page = new QWidget();
        page->setObjectName(QString::fromLatin1(spec.name));
        tabs->addTab(page, QString::fromUtf8(spec.caption));
        controls_.add(page->objectName(), page);
    }
    tabs->setCurrentIndex(kTabContainer.selectedPage);
}

void DisplayWindow::anchorPageFrames() {
    QWidget* container = tabs();
    for (const display_layout::TabPageSpec& spec : kTabPages) {
        QWidget* page = controls_.widget(QString::fromLatin1(spec.name));
        QWidget* frame = controls_.widget(QString::fromLatin1(spec.frame));
        if (!page || !frame) {
            continue;
        }
        auto* anchor = new PageFrameAnchor(container, page, frame);
        page->installEventFilter(anchor);
        anchor->place();
    }
}

void DisplayWindow::showDefaultPictures() {
    for (const DefaultPicture& picture : kDefaultPictures) {
        const QString name = QString::fromUtf8(picture.PictureBox.data(),
                                               static_cast<qsizetype>(picture.PictureBox.size()));
        // A reading written at once replaces these before the window shows: read only then.
        const int entry = picture.List->entryOf(picture.Key);
        RunContained([&] {
            SetPictureWhenShown(controls_.widget(name), picture.List->pictureSize(entry),
                                [&picture] { return DefaultPictureOf(picture.PictureBox); });
        });
    }
}

void DisplayWindow::connectCommands() {
    auto contained = [](void (*step)()) { return [step] { RunContained(step); }; };
    auto action = [this](const char* name) { return menu_.value(QString::fromLatin1(name)); };

    if (auto* back = controls_.get<QPushButton>(QStringLiteral("cmdBack"))) {
        connect(back, &QPushButton::clicked, this, [this] { goBack(); });
    }
    connect(action("mnuBack"), &QAction::triggered, this, [this] { goBack(); });
    connect(action("mnuExit"), &QAction::triggered, this,
            [this] { RunContained([this] { close(); }); });
    connect(action("mnuOnline"), &QAction::triggered, this, contained(OpenOnlineHelpPage));
    connect(action("mnuVisit"), &QAction::triggered, this, contained(OpenHomeSite));
    connect(action("mnuUpdate"), &QAction::triggered, this, contained(OpenDownloadPage));
    connect(action("mnuDonate"), &QAction::triggered, this, contained(OpenDonationPage));
    connect(action("mnumakemoney"), &QAction::triggered, this, contained(OpenFullBrandingPage));
    connect(action("mnuAbout"), &QAction::triggered, this,
            [this] { RunContained([this] { ShowAbout(this); }); });

    OnClick(controls_.widget(QStringLiteral("Label61")), contained(OpenHomeSite));
    OnClick(controls_.widget(QStringLiteral("lblCobrand")), contained(OpenCoBrandingPage));
    OnClick(controls_.widget(QStringLiteral("lblFullBrand")), contained(OpenFullBrandingPage));
    OnClick(controls_.widget(QStringLiteral("Label19")), contained(OpenCoBrandingPage));
    OnClick(controls_.widget(QStringLiteral("Label14")), contained(OpenFullBrandingPage));
}

void DisplayWindow::goBack() {
    RunContained([this] { windows_.inputWindow().show(); });
    RunContained([this] { close(); });
    RunContained([this] { windows_.referFriendWindow().hide(); });
}

void DisplayWindow::closeEvent(QCloseEvent* event) {
    RunContained([this] { RunClosingSteps(windows_); });
    event->accept();
}

}  // namespace tolvenar
