#include "shell/program_start.h"

#include "platform/ui/app_title.h"
#include "prefs/options_form.h"

#include <QApplication>

int runProgram(QApplication& application, FormDeps deps) {
    app_title::set(QStringLiteral("Tonalia"));
    TForm1 form(std::move(deps));
    createOptionsForm(form);
    form.show();
    return application.exec();
}
