#include <iostream>

int main(int /*argc*/, char** /*argv*/)
{
    std::cout << "qp_command: command-line tool of the Pelio suite" << std::endl;
    return 0;
}
