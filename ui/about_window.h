// The About window: the program's name and description, two links and an OK button.
#pragma once

#include "ui/kit/control_table.h"

#include <QDialog>

namespace tolvenar {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner = nullptr);

    const BuiltControls& controls() const { return controls_; }

  private:
    BuiltControls controls_;
};

// Shows a freshly built About window, modal over `owner`; returns when it is closed.
void ShowAbout(QWidget* owner);

}  // namespace tolvenar
