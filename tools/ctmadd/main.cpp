// ctmadd FOLDER: adds 99 sample customers to an installation.
#include "console/unattended.h"
#include "masters/rules/partner.h"

#include <QCoreApplication>
#include <iostream>

// The try block spans the whole body, so a failure to open the folder also ends in a message and
// exit code 1.
int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    // The program's own name counts as an argument.
    if (QCoreApplication::arguments().size() != 2)
        throw workshop::Error("usage: ctmadd FOLDER");
    workshop::Unattended program(QCoreApplication::arguments().last());
    workshop::ctmadd(program.installation);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
