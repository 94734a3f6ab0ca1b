#include "app/Orrelux.h"
#include "model/VectorState.h"
#include "window/OrreluxWindow.h"

int main(int argc, char** argv) {
    // High-resolution displays are supported by the toolkit from the start.
    orrelux::Orrelux app(argc, argv);
    // Making the application leaves the vector registers in a state that slows
    // the model's arithmetic down; clear it.
    orrelux::ClearUpperVectorState();
    // The main window lives as long as the program runs; its accessor finds it.
    orrelux::OrreluxWindow window;
    app.Event_Open();
    return app.exec();
}
