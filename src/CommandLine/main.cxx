#include <iostream>
#include <vector>

#include "AString.h"
#include "ApplicationInformation.h"
#include "PelioGlobalCommandLine.h"
#include "PelioHttpManager.h"
#include "SystemUtilities.h"

using namespace pelio;

int main(int argc, char** argv)
{
    SystemUtilities::setUnexpectedHandler();
    SystemUtilities::setNewHandler();
    ApplicationInformation::setApplicationType(ApplicationTypeEnum::APPLICATION_TYPE_COMMAND_LINE);
    pelio_global_commandLine_init(argc, argv);

    if (argc > 1 && AString(argv[1]) == "-version") {
        std::vector<AString> lines;
        ApplicationInformation().getAllInformation(lines);
        for (const AString& line : lines) {
            std::cout << line.toStdString() << "\n";
        }
        std::cout << std::flush;
    } else {
        std::cout << "qp_command: command-line tool of the Pelio suite" << std::endl;
    }

    PelioHttpManager::deleteHttpManager();
    return 0;
}
