// The display window: one reading on three tab pages.
#pragma once

#include <QMainWindow>

namespace tolvenar {

class Forms;

class FrmDisplay : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrmDisplay(Forms& forms, QWidget* parent = nullptr);

  private:
    Forms& forms_;
};

}  // namespace tolvenar
