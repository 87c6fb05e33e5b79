#include "PaletteNewXmlStreamReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include "PelioException.h"

using namespace pelio;

PaletteNewXmlStreamReader::PaletteNewXmlStreamReader() = default;

PaletteNewXmlStreamReader::~PaletteNewXmlStreamReader() = default;

FunctionResultValue<PaletteNew*> PaletteNewXmlStreamReader::readFromFile(const AString& filename)
{
    if (filename.isEmpty()) {
        return FunctionResultValue<PaletteNew*>(nullptr, "Filename is empty.", false);
    }
    QFile file(filename);
    if (!file.open(QFile::ReadOnly)) {
        return FunctionResultValue<PaletteNew*>(
            nullptr, "Unable to open file " + filename + "\nError: " + file.errorString(), false);
    }
    QXmlStreamReader xmlReader(&file);
    return readFromStream(xmlReader);
}

FunctionResultValue<PaletteNew*> PaletteNewXmlStreamReader::readFromString(const AString& text)
{
    if (text.isEmpty()) {
        return FunctionResultValue<PaletteNew*>(nullptr, "String containing palette is empty.", false);
    }
    QXmlStreamReader xmlReader(text);
    return readFromStream(xmlReader);
}

FunctionResultValue<PaletteNew*> PaletteNewXmlStreamReader::readFromStream(QXmlStreamReader& xmlReader)
{
    PaletteNew* palette = readPaletteContent(xmlReader);
    AString errorMessage;
    if (xmlReader.hasError()) {
        errorMessage = xmlReader.errorString();
    }
    return FunctionResultValue<PaletteNew*>(palette, errorMessage, palette != nullptr);
}

PaletteNew* PaletteNewXmlStreamReader::readPaletteContent(QXmlStreamReader& xmlReader)
{
    if (xmlReader.atEnd()) {
        xmlReader.raiseError("At end of file when starting to read.  Is file empty?");
        return nullptr;
    }
    const bool foundStart = xmlReader.readNextStartElement();
    const QString firstName = (foundStart ? xmlReader.name().toString() : QString());
    if (!foundStart || firstName != ELEMENT_PALETTE) {
        xmlReader.raiseError("First element is \"" + firstName + "\" but should be " + ELEMENT_PALETTE);
        return nullptr;
    }

    const QXmlStreamAttributes paletteAttributes = xmlReader.attributes();
    const QString version = paletteAttributes.value(ATTRIBUTE_VERSION).toString();
    if (version.isEmpty()) {
        xmlReader.raiseError(ATTRIBUTE_VERSION + " attribute is missing from " + ELEMENT_PALETTE);
        return nullptr;
    }
    if (version != QLatin1String("2")) {
        xmlReader.raiseError("Palette version must be 2 but is " + version);
        return nullptr;
    }
    const QString name = paletteAttributes.value(ATTRIBUTE_NAME).toString();
    if (name.isEmpty()) {
        xmlReader.raiseError(ATTRIBUTE_NAME + " attribute is missing from " + ELEMENT_PALETTE);
        return nullptr;
    }

    std::vector<PaletteNew::ScalarColor> positivePoints;
    std::vector<PaletteNew::ScalarColor> negativePoints;
    float zeroColor[3] = {0.0f, 0.0f, 0.0f};
    bool zeroFound = false;

    while (!xmlReader.atEnd()) {
        xmlReader.readNext();
        if (xmlReader.isStartElement()) {
            const QStringView elementName = xmlReader.name();
            if (elementName == ELEMENT_NEGATIVE_RANGE) {
                negativePoints = readRange(xmlReader, ELEMENT_NEGATIVE_RANGE);
            } else if (elementName == ELEMENT_POSITIVE_RANGE) {
                positivePoints = readRange(xmlReader, ELEMENT_POSITIVE_RANGE);
            } else if (elementName == ELEMENT_ZERO_COLOR) {
                const QXmlStreamAttributes atts = xmlReader.attributes();
                if (atts.hasAttribute(ATTRIBUTE_RED) && atts.hasAttribute(ATTRIBUTE_GREEN) &&
                    atts.hasAttribute(ATTRIBUTE_BLUE)) {
                    zeroColor[0] = atts.value(ATTRIBUTE_RED).toFloat();
                    zeroColor[1] = atts.value(ATTRIBUTE_GREEN).toFloat();
                    zeroColor[2] = atts.value(ATTRIBUTE_BLUE).toFloat();
                    zeroFound = true;
                } else {
                    xmlReader.raiseError(ELEMENT_ZERO_COLOR + " is missing at least one of these attributes: " +
                                         ATTRIBUTE_RED + ", " + ATTRIBUTE_GREEN + ", " + ATTRIBUTE_BLUE);
                }
            } else {
                xmlReader.skipCurrentElement();
            }
        } else if (xmlReader.isEndElement() && xmlReader.name() == ELEMENT_PALETTE) {
            break;
        }
        if (xmlReader.hasError()) {
            return nullptr;
        }
    }
    if (xmlReader.hasError()) {
        return nullptr;
    }

    AString problems;
    if (positivePoints.size() < 2) {
        problems.appendWithNewLine("Positive range contains less than two ScalarColor elements.");
    }
    if (negativePoints.size() < 2) {
        problems.appendWithNewLine("Negative range contains less than two ScalarColor elements.");
    }
    if (!zeroFound) {
        problems.appendWithNewLine("Zero color was not found.");
    }
    if (!problems.isEmpty()) {
        xmlReader.raiseError(problems);
        return nullptr;
    }

    // Our own output can hold scalars that collapse together at the written precision; the palettes
    // are read at start-up, so that must come back as a refused read, not an exception
    try {
        PaletteNew* palette = new PaletteNew(positivePoints, zeroColor, negativePoints);
        palette->setName(name);
        return palette;
    } catch (const PelioException& e) {
        xmlReader.raiseError(e.whatString());
    }
    return nullptr;
}

std::vector<PaletteNew::ScalarColor> PaletteNewXmlStreamReader::readRange(QXmlStreamReader& xmlReader,
                                                                          const QString& rangeElementName)
{
    std::vector<PaletteNew::ScalarColor> points;
    while (!xmlReader.atEnd()) {
        xmlReader.readNext();
        if (xmlReader.isEndElement() && xmlReader.name() == rangeElementName) {
            break;
        }
        if (!xmlReader.isStartElement()) {
            continue;
        }
        if (xmlReader.name() != ELEMENT_SCALAR_COLOR) {
            xmlReader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes atts = xmlReader.attributes();
        if (!(atts.hasAttribute(ATTRIBUTE_SCALAR) && atts.hasAttribute(ATTRIBUTE_RED) &&
              atts.hasAttribute(ATTRIBUTE_GREEN) && atts.hasAttribute(ATTRIBUTE_BLUE))) {
            xmlReader.raiseError("A " + rangeElementName + " " + ELEMENT_SCALAR_COLOR +
                                 " is missing at least one of these attributes: " + ATTRIBUTE_SCALAR + ", " +
                                 ATTRIBUTE_RED + ", " + ATTRIBUTE_GREEN + ", " + ATTRIBUTE_BLUE);
            return points;
        }
        points.emplace_back(atts.value(ATTRIBUTE_SCALAR).toFloat(), atts.value(ATTRIBUTE_RED).toFloat(),
                            atts.value(ATTRIBUTE_GREEN).toFloat(), atts.value(ATTRIBUTE_BLUE).toFloat());
    }
    return points;
}
