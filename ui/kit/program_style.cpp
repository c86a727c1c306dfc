#include "ui/kit/program_style.h"

#include "assets/deferred_icon.h"

#include <QPointer>

namespace tolvenar {

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The overflow buttons ask without a style option, and the styles draw these icons from
    // the application's text direction alone.
    return DeferredIcon([base = QPointer<QStyle>(baseStyle()), standardIcon] {
        return base ? base->standardIcon(standardIcon) : QIcon();
    });
}

}  // namespace tolvenar
