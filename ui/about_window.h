// The About window: the program's name and description, two links and an OK button.
#pragma once

#include "ui_about_window.h"

#include <QDialog>

namespace tolvenar {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner = nullptr);

    // The window's controls, as ui/about_window.ui describes them.
    const Ui::AboutWindow& ui() const { return ui_; }

  private:
    Ui::AboutWindow ui_;
};

// Shows a freshly built About window, modal over `owner`; returns when it is closed.
void ShowAbout(QWidget* owner);

}  // namespace tolvenar
