// Reads a file through PelioBinaryFile at the offsets given on standard input
// ("OFFSET COUNT" a line), appending what each read returned to OUTPUT and
// printing each count read, so that tests can check random access against
// an independent reader. With --strict a short read is an error.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "DataFileException.h"
#include "PelioBinaryFile.h"

using namespace pelio;

int main(int argc, char** argv)
{
    const bool strict = argc == 4 && std::string(argv[3]) == "--strict";
    if (argc != 3 && !strict) {
        std::cerr << "usage: gzip_random_read FILE OUTPUT [--strict] < OFFSET_COUNT_LINES" << std::endl;
        return 2;
    }
    try {
        PelioBinaryFile in(QString::fromLocal8Bit(argv[1]), PelioBinaryFile::READ);
        std::ofstream out(argv[2], std::ios::binary);
        int64_t offset = 0;
        int64_t count = 0;
        std::vector<char> buffer;
        while (std::cin >> offset >> count) {
            buffer.resize(static_cast<size_t>(count));
            int64_t numRead = count;
            in.seek(offset);
            in.read(buffer.data(), count, strict ? nullptr : &numRead);
            out.write(buffer.data(), numRead);
            std::cout << numRead << "\n";
        }
        if (!out) {
            std::cerr << "cannot write " << argv[2] << std::endl;
            return 1;
        }
    } catch (const DataFileException& e) {
        std::cerr << e.whatString().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
