// Feeds arbitrary bytes to the brain-models reader as the content of a
// MatrixIndicesMap element, in both dialects; whatever reads must answer its
// lookups over every index and write back.
#include <cstddef>
#include <cstdint>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiBrainModelsMap.h"
#include "PelioException.h"

using namespace pelio;

namespace {

void readAndExercise(const QString& content, const bool cifti2)
{
    const QString text = "<MatrixIndicesMap AppliesToMatrixDimension=\"0\">" + content + "</MatrixIndicesMap>";
    QXmlStreamReader reader(text);
    if (!reader.readNextStartElement()) {
        return;
    }
    CiftiBrainModelsMap map;
    try {
        if (cifti2) {
            map.readXML2(reader);
        } else {
            map.readXML1(reader);
        }
    } catch (const PelioException&) {
        // Refusing bad text is the expected outcome; crashing is not.
    }
    const int64_t length = map.getLength();
    for (int64_t index = 0; index < length && index < 100000; ++index) {
        const auto info = map.getInfoForIndex(index);
        if (info.m_modelType == CiftiBrainModelsMap::SURFACE) {
            (void)map.getIndexForNode(info.m_vertex, info.m_structure);
        } else {
            (void)map.getIndexForVoxel(info.m_ijk);
        }
    }
    QString written;
    QXmlStreamWriter writer(&written);
    writer.writeStartElement("MatrixIndicesMap");
    if (cifti2) {
        map.writeXML2(writer);
    } else {
        map.writeXML1(writer);
    }
    writer.writeEndElement();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAndExercise(content, true);
    readAndExercise(content, false);
    return 0;
}
