// The refer-a-friend window shown when the user leaves; closing it ends the program.
#pragma once

#include <QWidget>

namespace tolvenar {

class FrmNagScreen2 : public QWidget {
    Q_OBJECT
  public:
    explicit FrmNagScreen2(QWidget* parent = nullptr);
};

}  // namespace tolvenar
