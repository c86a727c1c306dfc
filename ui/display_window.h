// The display window: one reading on three tab pages, Back to the input window, the link
// labels, the menus and the clipboard guard of the six reading text boxes.
#pragma once

#include "ui/clipboard_guard.h"
#include "ui/kit/self_sizing.h"

#include <QMainWindow>

#include <memory>

class QTabWidget;

namespace Ui {
class DisplayWindow;
}  // namespace Ui

namespace tolvenar {

class ProgramWindows;

class DisplayWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit DisplayWindow(ProgramWindows& windows, QWidget* parent = nullptr);
    ~DisplayWindow() override;

    // The window's controls (SSTab1 and its pages included), menu items and bar commands, as
    // ui/display_window.ui describes them.
    // Its generated header, ui_display_window.h, is for this library's own sources.
    const Ui::DisplayWindow& ui() const { return *ui_; }
    QTabWidget* tabs() const;

    // Back: the input window shown, this window closed (its closing steps show the
    // refer-a-friend window), then the refer-a-friend window hidden again.
    void goBack();

  protected:
    // Every way of closing runs the closing steps of the exit flow; nothing cancels it.
    void closeEvent(QCloseEvent* event) override;

  private:
    void showDefaultPictures();
    void connectCommands();

    ProgramWindows& windows_;
    std::unique_ptr<Ui::DisplayWindow> ui_;
    ClipboardGuard clipboardGuard_;
};

}  // namespace tolvenar
