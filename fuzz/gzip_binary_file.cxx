// Reading arbitrary bytes as a ".gz" file through PelioBinaryFile: any failure
// must be a DataFileException, never a crash or a read past the buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "DataFileException.h"
#include "PelioBinaryFile.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath("input.bin.gz");
    {
        QFile f(name);
        if (!f.open(QFile::WriteOnly)) {
            return 0;
        }
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        PelioBinaryFile file(name, PelioBinaryFile::READ);
        std::vector<char> buffer(4096);
        int64_t numRead = 0;
        do {
            file.read(buffer.data(), buffer.size(), &numRead);
        } while (numRead > 0);
        file.seek(0);
        file.read(buffer.data(), 16);
        file.close();
    } catch (const DataFileException&) {
    }
    return 0;
}
