// Records the messages the program would show and the yes/no questions it would ask, instead
// of opening dialogs; every question gets the chosen answer.
#pragma once

#include "ui/kit/message_boxes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolvenar::testing {

class MessageRecorder {
  public:
    struct Shown {
        MessageIcon Icon;
        QString Text;
    };

    MessageRecorder() {
        SetMessageBoxes({[this](MessageIcon icon, const QString& text) {
                             shown.append({icon, text});
                         },
                         [this](const QString& text) {
                             questions.append(text);
                             return answer;
                         }});
    }
    ~MessageRecorder() { SetMessageBoxes({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts shown, in order, whatever their icons.
    QStringList texts() const {
        QStringList result;
        for (const Shown& message : shown) {
            result.append(message.Text);
        }
        return result;
    }

    QList<Shown> shown;
    QStringList questions;
    // What every yes/no question answers: true for Yes.
    bool answer = false;
};

}  // namespace tolvenar::testing
