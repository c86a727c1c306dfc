// Captures the addresses that QDesktopServices would open, instead of a browser.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace tolvenar::testing {

class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    // Runs as the URL arrives, before openUrl returns.
    std::function<void(const QUrl&)> onOpen;

    UrlRecorder() {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    QList<QUrl> opened;

    // The address one link operation opens, caught the same way and not kept in `opened`.
    QUrl addressOf(void (*operation)()) {
        const qsizetype before = opened.size();
        operation();
        const QUrl url = opened.size() > before ? opened.last() : QUrl();
        opened.resize(before);
        return url;
    }

  public slots:
    void open(const QUrl& url) {
        opened.append(url);
        if (onOpen) {
            onOpen(url);
        }
    }
};

}  // namespace tolvenar::testing
