/*
 * Creates the application before its window, as Qt requires, then runs it.
 */
#include "PictureSourceWindow.h"
#include "toolkit/App.h"

int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    picturesource::TForm1 form;
    form.show();
    return app.exec();
}
