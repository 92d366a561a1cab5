// workshop-sample FOLDER [--orders N]: fills a new installation with an invented workshop.
#include "console/unattended.h"
#include "sample/generator/sample.h"

#include <QCommandLineParser>
#include <iostream>

// Reads one folder and an optional number of orders from the command line, and has makeSample()
// fill the installation that Unattended holds for that folder. An Error on the way is printed and
// gives exit status 1.
int main(int argc, char** argv)
{
    using namespace workshop;
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Fills a new installation with an invented workshop.");
    arguments.addHelpOption();
    arguments.addPositionalArgument("FOLDER", "The program folder to make.");
    arguments.addOption({"orders", "The number of repair orders.", "N", QString::number(usualSampleOrders)});
    arguments.process(application);
    const int orders = arguments.value("orders").toInt();
    // Text that is not a number becomes 0 in toInt(), so it ends here like a count below 1.
    // showHelp() exits the process with status 2.
    if (arguments.positionalArguments().size() != 1 || orders < 1)
        arguments.showHelp(2);

    try {
        Unattended program(arguments.positionalArguments().first());
        makeSample(program.installation, orders);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
