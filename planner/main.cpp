#include "CPlannerApp.h"

int main(int argc, char** argv)
{
    CPlannerApp app(argc, argv);
    return app.run();
}
