#include "PaletteNewXmlStreamWriter.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

using namespace pelio;

namespace {

QString scalarText(const float value)
{
    return QString::number(value, 'f', PaletteNewXmlStreamBase::SCALAR_PRECISION);
}

QString rgbText(const float value)
{
    return QString::number(value, 'f', PaletteNewXmlStreamBase::RGB_PRECISION);
}

} // namespace

PaletteNewXmlStreamWriter::PaletteNewXmlStreamWriter() = default;

PaletteNewXmlStreamWriter::~PaletteNewXmlStreamWriter() = default;

AString PaletteNewXmlStreamWriter::checkRanges(const PaletteNew& palette)
{
    AString problems;
    if (palette.getPositiveMappings().size() < 2) {
        problems.appendWithNewLine("Positive range must contain at least two elements");
    }
    if (palette.getNegativeMappings().size() < 2) {
        problems.appendWithNewLine("Negative range must contain at least two elements");
    }
    return problems;
}

FunctionResult PaletteNewXmlStreamWriter::writeToFile(const PaletteNew& palette, const AString& filename)
{
    if (filename.isEmpty()) {
        return FunctionResult("Filename is empty for writing palette.", false);
    }
    // Refuse before the target is touched so an existing file survives a refused export
    const AString rangeProblems = checkRanges(palette);
    if (!rangeProblems.isEmpty()) {
        return FunctionResult("Error writing XML\nFilename=" + filename + "\nError=" + rangeProblems, false);
    }

    QSaveFile file(filename);
    if (!file.open(QSaveFile::WriteOnly)) {
        return FunctionResult("Unable to open for writing\nFilename=" + filename + "\nError=" + file.errorString(),
                              false);
    }
    QXmlStreamWriter xmlWriter(&file);
    if (xmlWriter.hasError()) {
        file.cancelWriting();
        return FunctionResult("Unable to create XML stream writer\nFilename=" + filename +
                                  "\nError=" + getXmlWriterErrorString(xmlWriter),
                              false);
    }
    const bool written = writePaletteContent(xmlWriter, palette);
    if (!written || xmlWriter.hasError()) {
        AString errorText = getXmlWriterErrorString(xmlWriter);
        if (errorText.isEmpty()) {
            errorText = file.errorString();
        }
        file.cancelWriting();
        return FunctionResult("Error writing XML\nFilename=" + filename + "\nError=" + errorText, false);
    }
    if (!file.commit()) {
        return FunctionResult("Error writing XML\nFilename=" + filename + "\nError=" + file.errorString(), false);
    }
    return FunctionResult::ok();
}

FunctionResultString PaletteNewXmlStreamWriter::writeToString(const PaletteNew& palette)
{
    QString text;
    QXmlStreamWriter xmlWriter(&text);
    AString errorMessage;
    if (xmlWriter.hasError()) {
        errorMessage = "Unable to create XML stream writer for palette=" + palette.getName() +
                       "\nError=" + getXmlWriterErrorString(xmlWriter);
    } else {
        const bool written = writePaletteContent(xmlWriter, palette);
        if (!written || xmlWriter.hasError()) {
            errorMessage =
                "Error writing XML for palette=" + palette.getName() + "\nError=" + getXmlWriterErrorString(xmlWriter);
        }
    }
    return FunctionResultString(text, errorMessage, errorMessage.isEmpty());
}

bool PaletteNewXmlStreamWriter::writePaletteContent(QXmlStreamWriter& xmlWriter, const PaletteNew& palette)
{
    m_raisedError.clear();
    const AString rangeProblems = checkRanges(palette);
    if (!rangeProblems.isEmpty()) {
        m_raisedError = rangeProblems;
        return false;
    }

    xmlWriter.setAutoFormatting(true);
    xmlWriter.writeStartDocument();
    xmlWriter.writeStartElement(ELEMENT_PALETTE);
    xmlWriter.writeAttribute(ATTRIBUTE_VERSION, "2");
    xmlWriter.writeAttribute(ATTRIBUTE_NAME, palette.getName());

    writeRange(xmlWriter, ELEMENT_POSITIVE_RANGE, palette.getPositiveMappings());
    writeRange(xmlWriter, ELEMENT_NEGATIVE_RANGE, palette.getNegativeMappings());

    float zeroColor[3];
    palette.getZeroColor(zeroColor);
    xmlWriter.writeStartElement(ELEMENT_ZERO_COLOR);
    xmlWriter.writeAttribute(ATTRIBUTE_RED, rgbText(zeroColor[0]));
    xmlWriter.writeAttribute(ATTRIBUTE_GREEN, rgbText(zeroColor[1]));
    xmlWriter.writeAttribute(ATTRIBUTE_BLUE, rgbText(zeroColor[2]));
    xmlWriter.writeEndElement();

    xmlWriter.writeEndElement();
    xmlWriter.writeEndDocument();
    return true;
}

void PaletteNewXmlStreamWriter::writeRange(QXmlStreamWriter& xmlWriter, const AString& rangeElementName,
                                           const std::vector<PaletteNew::ScalarColor>& points)
{
    xmlWriter.writeStartElement(rangeElementName);
    for (const PaletteNew::ScalarColor& sc : points) {
        xmlWriter.writeStartElement(ELEMENT_SCALAR_COLOR);
        xmlWriter.writeAttribute(ATTRIBUTE_SCALAR, scalarText(sc.scalar));
        xmlWriter.writeAttribute(ATTRIBUTE_RED, rgbText(sc.color[0]));
        xmlWriter.writeAttribute(ATTRIBUTE_GREEN, rgbText(sc.color[1]));
        xmlWriter.writeAttribute(ATTRIBUTE_BLUE, rgbText(sc.color[2]));
        xmlWriter.writeEndElement();
    }
    xmlWriter.writeEndElement();
}

AString PaletteNewXmlStreamWriter::getXmlWriterErrorString(const QXmlStreamWriter& xmlWriter) const
{
    if (!m_raisedError.isEmpty()) {
        return m_raisedError;
    }
    if (xmlWriter.hasError()) {
        QIODevice* device = xmlWriter.device();
        return (device != nullptr) ? AString(device->errorString()) : AString("XML stream writer error");
    }
    return AString();
}
