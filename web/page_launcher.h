// Starts the desktop's page opener for web addresses with its output sent to the null device,
// so a chatty browser never writes into the program's own stdout and stderr.
#pragma once

#include <QObject>
#include <QUrl>

namespace tolvenar {

class QuietPageLauncher : public QObject {
    Q_OBJECT
  public slots:
    // Runs xdg-open with `url`, its input and output on the null device, without waiting for
    // it. Without xdg-open on PATH, Qt's own platform services try instead.
    void openUrl(const QUrl& url);
};

// Makes QDesktopServices::openUrl use the quiet launcher for http and https on desktops where
// Qt starts a helper program (Linux and the other Unix desktops); elsewhere does nothing.
void InstallQuietPageLauncher();

}  // namespace tolvenar
