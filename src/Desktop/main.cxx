#include <iostream>

int main(int /*argc*/, char** /*argv*/)
{
    std::cout << "qp_view: viewer of the Pelio suite" << std::endl;
    return 0;
}
