#pragma once

#include <vector>

#include "FunctionResult.h"
#include "PaletteNew.h"
#include "PaletteNewXmlStreamBase.h"

class QXmlStreamWriter;

namespace pelio {

/// Writes one ranged palette as a palette XML document.
class PaletteNewXmlStreamWriter : public PaletteNewXmlStreamBase
{
public:
    PaletteNewXmlStreamWriter();
    ~PaletteNewXmlStreamWriter() override;

    FunctionResult writeToFile(const PaletteNew& palette, const AString& filename);
    FunctionResultString writeToString(const PaletteNew& palette);

    bool writePaletteContent(QXmlStreamWriter& xmlWriter, const PaletteNew& palette);
    void writeRange(QXmlStreamWriter& xmlWriter, const AString& rangeElementName,
                    const std::vector<PaletteNew::ScalarColor>& points);
    AString getXmlWriterErrorString(const QXmlStreamWriter& xmlWriter) const;

private:
    static AString checkRanges(const PaletteNew& palette);

    // The toolkit's stream writer keeps no error text of its own, so errors raised here are held for one call
    AString m_raisedError;
};

} // namespace pelio
