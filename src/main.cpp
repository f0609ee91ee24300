#include "app/app.h"
#include "app/message_service.h"
#include "controls/picture_drawing.h"
#include "dialogs/message_box_service.h"
#include "dialogs/quellix_pickers.h"
#include "mainwindow/main_form.h"
#include "mainwindow/quellix_application.h"
#include "mainwindow/screens/quellix_screens.h"

int main(int argc, char **argv)
{
    QuellixApplication application(argc, argv);
    MessageBoxService messages;
    Ports::Registration<Messages::Service> messagesInstalled(messages);
    Quellix_Pickers pickers;
    Ports::Registration<Dialogs::Pickers> pickersInstalled(pickers);
    // Start-up draws the flag pictures, and any picture whose file is unreadable.
    Picture_Drawing::Drawn_Pictures pictures;
    Ports::Registration<Reference_Pictures::Painter> picturesInstalled(pictures);
    // One program per data folder: a second start has said so and ends here.
    if (!App::Open())
        return 1;
    // The screens answer the window's calls and handlers from its first control on.
    Quellix_Screens screens;
    Ports::Registration<Main_Form_Screens> screensInstalled(screens);
    try {
        Main_Form::Instance()->show();
    } catch (...) {
        // The main window's controls could not all be made: nothing to run.
        App::UnhandledException();
        return 1;
    }
    const int result = application.exec();
    Main_Form::Destroy();
    return result;
}
