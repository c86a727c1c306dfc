#include "assets/fixed_pictures.h"
#include "ui/forms.h"
#include "ui/frm_display.h"  // forms.h keeps QPointers to the windows
#include "ui/frm_main.h"
#include "ui/kit/hand_cursor.h"
#include "ui/start_program.h"
#include "web/frm_nag_screen2.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(tolvenar::WindowIcon());
    tolvenar::SetHandCursorFactory([](tolvenar::LinkCursor kind) {
        return kind == tolvenar::LinkCursor::HandMonochrome ? tolvenar::HandPointerMono()
                                                            : tolvenar::HandPointerColour();
    });
    tolvenar::Forms forms;
    tolvenar::StartProgram(forms);
    return app.exec();
}
