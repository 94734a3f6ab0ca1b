#include "app/Orrelux.h"
#include "window/OrreluxWindow.h"

int main(int argc, char** argv) {
    // High-resolution displays are supported by the toolkit from the start.
    orrelux::Orrelux app(argc, argv);
    // The main window lives as long as the program runs; its accessor finds it.
    orrelux::OrreluxWindow window;
    app.Event_Open();
    return app.exec();
}
