// The input window: names, birth date lists, the reading request and the link labels.
#pragma once

#include <QMainWindow>

namespace tolvenar {

class Forms;

class FrmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrmMain(Forms& forms, QWidget* parent = nullptr);

  private:
    Forms& forms_;
};

}  // namespace tolvenar
