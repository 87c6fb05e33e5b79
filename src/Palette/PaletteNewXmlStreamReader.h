#pragma once

#include <vector>

#include "FunctionResult.h"
#include "PaletteNew.h"
#include "PaletteNewXmlStreamBase.h"

class QXmlStreamReader;

namespace pelio {

/// Reads one ranged palette from a palette XML document.
class PaletteNewXmlStreamReader : public PaletteNewXmlStreamBase
{
public:
    PaletteNewXmlStreamReader();
    ~PaletteNewXmlStreamReader() override;

    FunctionResultValue<PaletteNew*> readFromFile(const AString& filename);
    FunctionResultValue<PaletteNew*> readFromString(const AString& text);

    PaletteNew* readPaletteContent(QXmlStreamReader& xmlReader);
    std::vector<PaletteNew::ScalarColor> readRange(QXmlStreamReader& xmlReader, const QString& rangeElementName);

private:
    FunctionResultValue<PaletteNew*> readFromStream(QXmlStreamReader& xmlReader);
};

} // namespace pelio
