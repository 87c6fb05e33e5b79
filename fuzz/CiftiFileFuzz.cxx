// Opens arbitrary bytes as a CIFTI file (through a private temporary file) and reads a few rows and columns.
// Opening must never read data, so header claims far beyond the input only bound what we ask for here.
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CiftiFile.h"
#include "PelioException.h"

using namespace pelio;

namespace {

constexpr int64_t MAX_VALUES = int64_t(1) << 20;

void readSome(const CiftiFile& file)
{
    const std::vector<int64_t>& dims = file.getDimensions();
    if (dims.empty() || dims[0] < 1 || dims[0] > MAX_VALUES) {
        return;
    }
    std::vector<float> row(static_cast<size_t>(dims[0]));
    std::vector<int64_t> first(dims.size() - 1, 0);
    std::vector<int64_t> last(dims.size() - 1, 0);
    for (size_t d = 1; d < dims.size(); ++d) {
        last[d - 1] = dims[d] - 1;
    }
    for (const std::vector<int64_t>* select : {&first, &last}) {
        for (const bool tolerate : {true, false}) {
            try {
                file.getRow(row.data(), *select, tolerate);
            } catch (const PelioException&) {
            }
        }
    }
    if (dims.size() == 2 && dims[1] >= 1 && dims[1] <= 4096) {
        std::vector<float> column(static_cast<size_t>(dims[1]));
        try {
            file.getColumn(column.data(), dims[0] - 1);
        } catch (const PelioException&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath("input.dtseries.nii");
    {
        QFile f(name);
        if (!f.open(QFile::WriteOnly | QFile::Truncate)) {
            return 0;
        }
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    CiftiFile file;
    try {
        file.openFile(name);
    } catch (const PelioException&) {
        return 0;
    }
    readSome(file);
    int64_t total = 1;
    for (const int64_t length : file.getDimensions()) {
        total = (length > 0 && total <= MAX_VALUES / length) ? total * length : MAX_VALUES + 1;
    }
    if (total <= MAX_VALUES) {
        try {
            file.convertToInMemory();
            readSome(file);
        } catch (const PelioException&) {
        }
    }
    return 0;
}
