#include "ui/application_setup.h"
#include "ui/forms.h"
#include "ui/start_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tolvenar::SetUpApplication();
    tolvenar::Forms forms;
    tolvenar::StartProgram(forms);
    return app.exec();
}
