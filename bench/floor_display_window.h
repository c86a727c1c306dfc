// The reading floor's second window: a generic window of the display window's size with a
// three-page tab container, about 40 labels, six read-only multi-line text boxes and five
// embedded pictures, built with plain Qt and no layout tables.
#pragma once

#include <QWidget>

namespace tolvenar::bench {

class FloorDisplayWindow : public QWidget {
  public:
    FloorDisplayWindow();
};

}  // namespace tolvenar::bench
