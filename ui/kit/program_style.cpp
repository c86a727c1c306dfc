#include "ui/kit/program_style.h"

#include "assets/deferred_icon.h"

#include <QPointer>
#include <QStyleFactory>

namespace tolvenar {

namespace {

// The platform's style, but Windows Vista's in place of Windows 11's (null: the platform's).
QStyle* BaseStyle() {
#ifdef Q_OS_WIN
    return QStyleFactory::create(QStringLiteral("windowsvista"));
#else
    return nullptr;
#endif
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(BaseStyle()) {}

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
