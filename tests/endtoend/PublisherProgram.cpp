// The end-to-end scenario's publisher as a program of its own, for the test that runs federates in separate
// processes: e2e_publisher DESIGNATOR FEDERATION [MODULE...]. It joins (creating the federation from the modules
// when it is not there yet; modules mean the federation holds the published ones), publishes, then answers
// requests for current values until its standard input closes.
#include "Scenario.h"

#include <QString>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: e2e_publisher DESIGNATOR FEDERATION [MODULE...]\n";
        return 2;
    }
    std::vector<std::wstring> modules;
    for (int i = 3; i < argc; ++i)
        modules.push_back(QString::fromLocal8Bit(argv[i]).toStdWString());
    const bool publishedModules = !modules.empty();
    try {
        PublishingFederate publisher(QString::fromLocal8Bit(argv[2]).toStdWString(), modules, L"Publisher",
                                     QString::fromLocal8Bit(argv[1]).toStdWString());
        // Across processes the RTI tells subscribers of a publication a moment later; what is sent before goes
        // nowhere.
        scenario::declare(publisher, publishedModules);
        publisher.rti().evokeMultipleCallbacks(1.0, 1.0);
        scenario::publish(publisher, publishedModules);
        for (int round = 0; round < 600; ++round) {  // at most about 60 s
            publisher.evoke();
            pollfd input{STDIN_FILENO, POLLIN, 0};
            if (::poll(&input, 1, 100) > 0) {
                char byte;
                if (::read(STDIN_FILENO, &byte, 1) <= 0)
                    break;
            }
        }
    } catch (const rti1516e::Exception& e) {
        std::wcerr << L"e2e_publisher: " << e.what() << L"\n";
        return 1;
    }
    return 0;
}
