// Feeds arbitrary text to the older CIFTI-1 reader, then builds the lookups and writes the tree back.
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstddef>
#include <cstdint>

#include "AString.h"
#include "CiftiXMLReader.h"
#include "CiftiXMLWriter.h"
#include "PelioException.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CiftiRootElement root;
    try {
        QXmlStreamReader xml(text);
        CiftiXMLReader reader;
        reader.parseCiftiXML(xml, root);
        for (CiftiMatrixElement& matrix : root.m_matrices) {
            for (CiftiMatrixIndicesMapElement& map : matrix.m_matrixIndicesMap) {
                map.setupLookup();
                const CiftiMatrixIndicesMapElement copy(map);
                (void)(copy == map);
            }
        }
    } catch (const PelioException&) {
    }
    QString out;
    QXmlStreamWriter xml(&out);
    CiftiXMLWriter writer;
    try {
        writer.writeCiftiXML(xml, root);
    } catch (const PelioException&) {
    }
    return 0;
}
