// Feeds arbitrary bytes to the NIfTI header reader and, when a header is accepted, to one block read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QTemporaryFile>

#include "NiftiIO.h"
#include "PelioException.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryFile file;
    if (!file.open()) {
        return 0;
    }
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.flush();
    try {
        NiftiIO io;
        io.openRead(file.fileName());
        (void)io.getHeader().toString();
        // Only a small leading block: the header may claim far more data than the input holds.
        std::vector<double> element(static_cast<size_t>(io.getNumComponents()));
        const std::vector<int64_t> zeros(io.getDimensions().size(), 0);
        io.readData(element.data(), 0, zeros, true);
    } catch (const PelioException&) {
    }
    return 0;
}
