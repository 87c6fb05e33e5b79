// Copies a file through PelioBinaryFile: a ".gz" name on either side is read or
// written compressed. Lets the Python tests check our gzip handling against
// independent tools.
#include <iostream>
#include <vector>

#include "DataFileException.h"
#include "PelioBinaryFile.h"

using namespace pelio;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: binary_file_copy INPUT OUTPUT" << std::endl;
        return 2;
    }
    try {
        PelioBinaryFile in(QString::fromLocal8Bit(argv[1]), PelioBinaryFile::READ);
        PelioBinaryFile out(QString::fromLocal8Bit(argv[2]), PelioBinaryFile::WRITE_TRUNCATE);
        std::vector<char> buffer(1 << 20);
        while (true) {
            int64_t numRead = 0;
            in.read(buffer.data(), buffer.size(), &numRead);
            if (numRead <= 0) {
                break;
            }
            out.write(buffer.data(), numRead);
        }
        in.close();
        out.close();
    } catch (const DataFileException& e) {
        std::cerr << e.whatString().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
