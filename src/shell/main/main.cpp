// workshop [FOLDER]: the program, on the installation in FOLDER or else in the current folder.
#include "shell/application.h"

int main(int argc, char** argv)
{
    workshop::Application application(argc, argv);
    return application.runOn(application.arguments().value(1, "."));
}
