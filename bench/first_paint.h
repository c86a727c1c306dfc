// Waits for a top-level window's first paint and acts one event-loop turn later, when the
// painted frame has been flushed to the screen.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tolvenar::bench {

class FirstPaint : public QObject {
  public:
    // Watches every widget of the application; `isTarget` picks the window, `then` runs once,
    // one event-loop turn after the first paint event of that window or of any widget in it.
    FirstPaint(std::function<bool(const QWidget*)> isTarget, std::function<void()> then);
    ~FirstPaint() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool(const QWidget*)> isTarget_;
    std::function<void()> then_;
    bool fired_ = false;
};

// Runs `then` one turn after `window`'s next first paint (the window must not be shown yet,
// or be shown again after being hidden). The watcher deletes itself once it has fired.
void AfterFirstPaint(const QWidget* window, std::function<void()> then);

}  // namespace tolvenar::bench
