// Feeds arbitrary bytes to the CIFTI document reader; what reads is copied, compared and written in both dialects.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "CiftiXML.h"
#include "PelioException.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CiftiXML xml;
    try {
        xml.readXML(bytes);
    } catch (const PelioException&) {
        return 0;
    }
    const CiftiXML copy(xml);
    (void)(copy == xml);
    (void)copy.approximateMatch(xml);
    for (const CiftiVersion& version : {CiftiVersion(1, 0), CiftiVersion(2, 0)}) {
        try {
            CiftiXML back;
            back.readXML(xml.writeXMLToQByteArray(version));
        } catch (const PelioException&) {
        }
    }
    return 0;
}
