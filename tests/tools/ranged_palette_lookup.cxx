// Reads a palette XML file and prints the colour at each position of a little-endian float32 file,
// or re-writes the palette to another file: lets Python check lookups against numpy.
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QFile>

#include "PaletteNew.h"

using namespace pelio;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s lookup|write PALETTE_FILE POSITIONS_F32|OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    const AString mode(argv[1]);
    FunctionResultValue<PaletteNew*> readResult = PaletteNew::readFromFile(argv[2]);
    if (readResult.isError()) {
        std::fprintf(stderr, "%s\n", readResult.getErrorMessage().toStdString().c_str());
        return 1;
    }
    std::unique_ptr<PaletteNew> palette(readResult.getValue());
    if (mode == "write") {
        const FunctionResult writeResult = palette->writeToFile(argv[3]);
        if (writeResult.isError()) {
            std::fprintf(stderr, "%s\n", writeResult.getErrorMessage().toStdString().c_str());
            return 1;
        }
        return 0;
    }
    QFile positionsFile(argv[3]);
    if (!positionsFile.open(QFile::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", argv[3]);
        return 1;
    }
    const QByteArray bytes = positionsFile.readAll();
    std::vector<float> positions(static_cast<size_t>(bytes.size()) / sizeof(float));
    std::memcpy(positions.data(), bytes.constData(), positions.size() * sizeof(float));
    for (const float p : positions) {
        float rgba[4];
        palette->getPaletteColor(p, false, rgba);
        std::printf("%.9g %.9g %.9g %.9g\n", rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    return 0;
}
