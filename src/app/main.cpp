#include "app/Orrelux.h"
#include "window/OrreluxWindow.h"

int main(int argc, char** argv) {
    // High-resolution displays are supported by the toolkit from the start.
    orrelux::Orrelux app(argc, argv);
    orrelux::OrreluxWindow::Instance();
    app.Event_Open();
    return app.exec();
}
