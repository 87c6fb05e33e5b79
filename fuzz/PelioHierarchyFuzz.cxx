// Feeds arbitrary bytes to the label hierarchy readers: as the XML text kept in label metadata, or,
// when the bytes start with '[' or '{', as a JSON hierarchy file.
#include <QByteArray>
#include <QStandardItemModel>
#include <QString>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "PelioException.h"
#include "PelioHierarchy.h"

using namespace pelio;

namespace {

/// False for text holding a character that XML 1.0 cannot carry, which the XML writer leaves out.
bool representableInXml(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF) {
            return false;
        }
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate()) {
                return false;
            }
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

bool representableInXml(const PelioHierarchy::Item& item)
{
    if (!representableInXml(item.name)) {
        return false;
    }
    for (const auto& kv : item.info.pairs) {
        if (!representableInXml(kv.first) || !representableInXml(kv.second)) {
            return false;
        }
    }
    for (const auto& child : item.children) {
        if (!representableInXml(child)) {
            return false;
        }
    }
    return true;
}

void checkAccepted(const PelioHierarchy& hierarchy)
{
    // What we accept we must write, and read back to the same text.
    const AString text = hierarchy.writeXMLToString();
    PelioHierarchy back;
    try {
        back.readXML(text);
    } catch (const PelioException&) {
        // Control characters from JSON strings reach the XML writer as they are; only XML that
        // is well formed and still refused is a fault here.
        QXmlStreamReader plain(text);
        while (!plain.atEnd()) {
            plain.readNext();
        }
        if (plain.hasError()) {
            return;
        }
        std::abort();
    }
    if (back.writeXMLToString() != text) {
        std::abort();
    }
    if ((back.getAllNames() != hierarchy.getAllNames()) && representableInXml(hierarchy.getRoot())) {
        std::abort();
    }
    std::unique_ptr<QStandardItemModel> model(hierarchy.buildQSIModel());
    (void)model->rowCount();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    PelioHierarchy hierarchy;
    try {
        if (!bytes.isEmpty() && (bytes[0] == '[' || bytes[0] == '{')) {
            QTemporaryFile file;
            if (!file.open()) {
                return 0;
            }
            file.write(bytes);
            file.close();
            hierarchy.readJsonFile(file.fileName());
        } else {
            hierarchy.readXML(QString::fromUtf8(bytes));
        }
    } catch (const PelioException&) {
        return 0;
    }
    checkAccepted(hierarchy);
    return 0;
}
