// Records the messages the program would show, instead of opening dialogs.
#pragma once

#include "ui/kit/message_boxes.h"

#include <QList>
#include <QString>

#include <utility>

namespace tolvenar::testing {

class MessageRecorder {
  public:
    struct Shown {
        MessageIcon icon;
        QString text;
    };

    MessageRecorder() : previous_(messageBoxes()) {
        messageBoxes().showOk = [this](MessageIcon icon, const QString& text) {
            shown.append({icon, text});
        };
    }
    ~MessageRecorder() { messageBoxes() = std::move(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QList<Shown> shown;

  private:
    MessageBoxSeam previous_;
};

}  // namespace tolvenar::testing
