// The display window: one reading on three tab pages, Back to the input window, the link
// labels, the menus and the clipboard guard of the six reading text boxes.
#pragma once

#include "ui/clipboard_guard.h"
#include "ui/kit/control_table.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QTabWidget;

namespace tolvenar {

class ProgramWindows;

class DisplayWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit DisplayWindow(ProgramWindows& windows, QWidget* parent = nullptr);

    // The window's controls by objectName (SSTab1 and its pages included), and its menu items
    // and bar commands by name.
    const BuiltControls& controls() const { return controls_; }
    QAction* menuAction(const QString& name) const { return menu_.value(name); }
    QTabWidget* tabs() const;

    // Back: the input window shown, this window closed (its closing steps show the
    // refer-a-friend window), then the refer-a-friend window hidden again.
    void goBack();

  protected:
    // Every way of closing runs the closing steps of the exit flow; nothing cancels it.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildTabs(QWidget* client);
    void anchorPageFrames();
    void showDefaultPictures();
    void connectCommands();

    ProgramWindows& windows_;
    BuiltControls controls_;
    QHash<QString, QAction*> menu_;
    ClipboardGuard clipboardGuard_;
};

}  // namespace tolvenar
