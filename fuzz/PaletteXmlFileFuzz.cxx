// Feeds arbitrary bytes to the palette XML reader, then writes and re-reads whatever it accepted.
#include <QByteArray>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "PaletteNew.h"
#include "PaletteNewXmlStreamReader.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QXmlStreamReader xml(bytes);
    PaletteNewXmlStreamReader reader;
    std::unique_ptr<PaletteNew> palette(reader.readPaletteContent(xml));
    if (!palette) {
        return 0;
    }
    float rgba[4];
    for (const float p : {-2.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f}) {
        palette->getPaletteColor(p, true, rgba);
    }
    (void)palette->getInvertedPalette();
    (void)palette->getAsPalette();
    const FunctionResultString text = palette->writeToString();
    if (text.isOk()) {
        std::unique_ptr<PaletteNew> again(PaletteNew::readFromString(text.getValue()).getValue());
    }
    return 0;
}
