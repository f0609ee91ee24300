#include "mainwindow/setup_module_controls.h"

#include "mainwindow/main_form.h"

namespace Setup_Module {

void Resize_Controls()
{
    Main_Form *form = Main_Form::Instance();
    for (int index = 1; index <= 12; ++index) {
        QWidget &box = form->Need<QWidget>(QStringLiteral("User_Flag"), index);
        box.resize(box.width(), 14);
    }
}

} // namespace Setup_Module
