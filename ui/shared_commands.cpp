#include "ui/shared_commands.h"

#include "ui/about_window.h"
#include "ui/kit/click_handler.h"
#include "ui/kit/run_contained.h"
#include "ui/kit/self_sizing.h"
#include "ui/program_windows.h"
#include "ui/shared_texts.h"
#include "web/links.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>

#include <array>
#include <utility>

namespace tolvenar {

void ConnectSharedCommands(QWidget* window, const SharedCommands& commands) {
    SetCaption(commands.DiscussionBoard, DiscussionBoardInvitation());
    SetCaption(commands.CoBrandOffer, QString::fromUtf8(kCoBrandOffer));
    SetCaption(commands.FullBrandOffer, QString::fromUtf8(kFullBrandOffer));

    const std::array<std::pair<QAction*, void (*)()>, 5> pages{{
        {commands.OnlineHelp, OpenOnlineHelpPage},
        {commands.Visit, OpenHomeSite},
        {commands.Update, OpenDownloadPage},
        {commands.Donate, OpenDonationPage},
        {commands.MakeMoney, OpenFullBrandingPage},
    }};
    for (const auto& [action, open] : pages) {
        QObject::connect(action, &QAction::triggered, window, Contained(open));
    }
    QObject::connect(commands.Exit, &QAction::triggered, window,
                     Contained([window] { window->close(); }));
    QObject::connect(commands.About, &QAction::triggered, window,
                     Contained([window] { ShowAbout(window); }));

    OnClick(commands.DiscussionBoard, Contained(OpenHomeSite));
    OnClick(commands.CoBrandOffer, Contained(OpenCoBrandingPage));
    OnClick(commands.FullBrandOffer, Contained(OpenFullBrandingPage));
}

void CloseWithClosingSteps(ProgramWindows& windows, QCloseEvent* event) {
    RunClosingSteps(windows);
    event->accept();
}

}  // namespace tolvenar
