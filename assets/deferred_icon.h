// An icon whose pictures are read when something first draws it or asks for its sizes, not
// when it is made.
#pragma once

#include <QIcon>

#include <functional>

namespace tolvenar {

// The icon that make() returns, made on the first request to any copy of it.
QIcon DeferredIcon(std::function<QIcon()> make);

}  // namespace tolvenar
