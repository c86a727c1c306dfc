// The platform's own style, unchanged but for when it reads two pictures: the icons of the
// overflow buttons of menu and tool bars are read when first drawn. Every menu bar makes its
// overflow button at once, and Qt reads its icon then (probing every image plugin installed
// for it), while the program's menu bars never overflow.
// On Windows the style is Windows Vista's on every version, the one the windows' fixed layouts
// are drawn and checked with: Qt 6.7 and later would pick their Windows 11 style on Windows 11.
#pragma once

#include <QProxyStyle>

namespace tolvenar {

class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace tolvenar
