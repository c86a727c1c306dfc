#include "ui/display_layout.h"

#include "ui/kit/theme.h"
#include "ui/kit/twips.h"

#include <QApplication>
#include <QEvent>
#include <QTabBar>

#include <algorithm>

namespace tolvenar {

namespace {

// Room for the one row of tabs above the page frames.
constexpr int kTabRowHeight = TwipsToPixels(360);

class TabRow : public QTabBar {
  protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(std::min(size.height(), kTabRowHeight));
        return size;
    }
};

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

}  // namespace

TabContainer::TabContainer(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new TabRow);
    QPalette tabPalette = tabBar()->palette();
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    tabPalette.setColor(QPalette::Button, buttonFace);
    tabPalette.setColor(QPalette::Window, buttonFace);
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
        tabPalette.setColor(role, QColor::fromRgb(kNavy));
    }
    tabBar()->setPalette(tabPalette);
}

void AnchorPageFrame(QWidget* container, QWidget* page, QWidget* frame) {
    auto* anchor = new PageFrameAnchor(container, page, frame);
    page->installEventFilter(anchor);
    anchor->place();
}

}  // namespace tolvenar
