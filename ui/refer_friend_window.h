// The refer-a-friend window shown when the user leaves; closing it ends the program.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QCloseEvent;
class QEvent;

namespace Ui {
class ReferFriendWindow;
}  // namespace Ui

namespace tolvenar {

// The support messages, one of which the window shows each time it is loaded.
inline constexpr int kSupportMessageCount = 4;
// Support message `number` (0 to 3), naming the maker's community site by its host.
QString SupportMessage(int number);

class ReferFriendWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ReferFriendWindow(QWidget* parent = nullptr);
    ~ReferFriendWindow() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct PlaceholderBox {
        QWidget* Box;
        QString Placeholder;
    };

    void buildForm();
    void submitReferral();
    void visitHomeSite(bool ticked);

    bool filterBoxEvent(QObject* watched, QEvent* event);
    const PlaceholderBox* placeholderBoxOf(const QObject* watched) const;
    bool isEmailBox(const QObject* watched) const;

    std::unique_ptr<Ui::ReferFriendWindow> ui_;
    PlaceholderBox boxes_[5] = {};
    int supportMessage_ = 0;
    bool centred_ = false;
};

}  // namespace tolvenar
