#include "GiftiFileWriter.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "FileInformation.h"
#include "GiftiDataArray.h"
#include "GiftiException.h"
#include "GiftiLabelTable.h"
#include "GiftiMetaData.h"
#include "GiftiXmlElements.h"
#include "PelioHierarchy.h"
#include "XmlAttributes.h"
#include "XmlException.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

const AString WRITER_HIERARCHY_METADATA_NAME = "PelioHierarchy";
const AString SCHEMA_LOCATION = "http://www.nitrc.org/frs/download.php/1594/gifti.xsd";

/// Permissions of a newly written data file: what a plain create would give (temporary files start private).
void setPublishedPermissions(const AString& name)
{
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
}

bool renameOver(const AString& from, const AString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

GiftiFileWriter::GiftiFileWriter(const AString& filename, const GiftiEncodingEnum::Enum encoding)
    : PelioObject(), m_fileName(filename), m_encoding(encoding)
{
}

GiftiFileWriter::~GiftiFileWriter()
{
    closeFiles();
    if (!m_finished) {
        discardTemporaryFiles();
    }
}

AString GiftiFileWriter::toString() const
{
    return "GiftiFileWriter";
}

AString GiftiFileWriter::createTemporaryNameBeside(const AString& targetName)
{
    const QFileInfo info(targetName);
    QTemporaryFile temporaryFile(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    temporaryFile.setAutoRemove(false);
    if (!temporaryFile.open()) {
        return "";
    }
    const AString name = temporaryFile.fileName();
    temporaryFile.close();
    return name;
}

void GiftiFileWriter::start(const int32_t numberOfDataArrays, const GiftiMetaData* metadata,
                            const GiftiLabelTable* labelTable)
{
    m_numberOfDataArrays = numberOfDataArrays;
    if (!m_xmlFileStream) {
        m_temporaryXmlFileName = createTemporaryNameBeside(m_fileName);
        if (!m_temporaryXmlFileName.isEmpty()) {
            m_xmlFileStream.reset(new std::ofstream(QFile::encodeName(m_temporaryXmlFileName).toStdString(),
                                                    std::ios::out | std::ios::trunc | std::ios::binary));
        }
        if (!m_xmlFileStream || !m_xmlFileStream->good()) {
            m_xmlFileStream.reset();
            discardTemporaryFiles();
            throw GiftiException("Unable to open " + m_fileName + " for writing.");
        }
    }

    try {
        m_xmlWriter.reset(new XmlWriter(*m_xmlFileStream));
        m_xmlWriter->writeStartDocument("1.0");

        XmlAttributes attributes;
        attributes.addAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
        attributes.addAttribute("xsi:noNamespaceSchemaLocation", SCHEMA_LOCATION);
        attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_GIFTI_VERSION, AString::number(1.0, 'g', 6));
        attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_GIFTI_NUMBER_OF_DATA_ARRAYS, numberOfDataArrays);
        m_xmlWriter->writeStartElement(GiftiXmlElements::TAG_GIFTI, attributes);

        GiftiMetaData metadataCopy;
        if (metadata != nullptr) {
            metadataCopy = *metadata;
        }
        if (labelTable != nullptr) {
            const PelioHierarchy hierarchy = labelTable->getHierarchy();
            if (!hierarchy.isEmpty()) {
                metadataCopy.set(WRITER_HIERARCHY_METADATA_NAME, hierarchy.writeXMLToString());
            } else {
                metadataCopy.remove(WRITER_HIERARCHY_METADATA_NAME);
            }
        }
        if (!metadataCopy.isEmpty()) {
            metadataCopy.writeAsXML(*m_xmlWriter);
        }
        if (labelTable != nullptr) {
            const_cast<GiftiLabelTable*>(labelTable)->writeAsXML(*m_xmlWriter);
        }
    } catch (const GiftiException& e) {
        closeFiles();
        throw GiftiException(e);
    } catch (const XmlException& e) {
        closeFiles();
        throw GiftiException(e.whatString());
    }
}

void GiftiFileWriter::verifyOpened()
{
    if (!m_xmlWriter || !m_xmlFileStream) {
        throw GiftiException("Trying to write to file named \"" + m_fileName +
                             "\" but the file was not properly opened by calling start() or opening the file failed.");
    }
}

void GiftiFileWriter::writeDataArray(GiftiDataArray* gda)
{
    verifyOpened();
    if (m_numberOfDataArraysWritten >= m_numberOfDataArrays) {
        closeFiles();
        throw GiftiException("PROGRAMMER ERROR: the number of data arrays written exceeds the number of data arrays "
                             "in the file passed to start.");
    }
    try {
        if (m_encoding == GiftiEncodingEnum::EXTERNAL_FILE_BINARY) {
            const AString externalName = getExternalFileNameForWriting();
            if (!m_externalFileStream) {
                m_temporaryExternalFileName = createTemporaryNameBeside(externalName);
                if (!m_temporaryExternalFileName.isEmpty()) {
                    m_externalFileStream.reset(
                        new std::ofstream(QFile::encodeName(m_temporaryExternalFileName).toStdString(),
                                          std::ios::out | std::ios::trunc | std::ios::binary));
                }
                if (!m_externalFileStream || m_externalFileStream->fail()) {
                    closeFiles();
                    throw GiftiException("Unable to open " + externalName + " for writing.");
                }
            }
            const int64_t offset =
                m_externalFileStream->fail() ? -1 : static_cast<int64_t>(m_externalFileStream->tellp());
            gda->setExternalFileInformation(FileInformation(externalName).getFileName(), offset);
        }
        gda->writeAsXML(*m_xmlFileStream, m_externalFileStream.get(), m_encoding);
        m_numberOfDataArraysWritten++;
    } catch (const GiftiException& e) {
        closeFiles();
        throw GiftiException(e);
    } catch (const XmlException& e) {
        closeFiles();
        throw GiftiException(e.whatString());
    }
}

void GiftiFileWriter::finish()
{
    verifyOpened();
    if (m_numberOfDataArraysWritten < m_numberOfDataArrays) {
        closeFiles();
        throw GiftiException("Only " + AString::number(m_numberOfDataArraysWritten) + " of the " +
                             AString::number(m_numberOfDataArrays) + " data arrays announced for \"" + m_fileName +
                             "\" were written; the file was not written.");
    }
    try {
        m_xmlWriter->writeEndElement();
        m_xmlWriter->writeEndDocument();
    } catch (const XmlException& e) {
        closeFiles();
        throw GiftiException(e.whatString());
    }
    m_xmlFileStream->flush();
    const bool xmlGood = m_xmlFileStream->good();
    const bool externalGood = (!m_externalFileStream) || m_externalFileStream->good();
    const bool wroteExternal = static_cast<bool>(m_externalFileStream);
    closeFiles();
    if (!xmlGood || !externalGood) {
        throw GiftiException("Error while writing " + (xmlGood ? getExternalFileNameForWriting() : m_fileName) +
                             ", the disk may be full.");
    }

    if (wroteExternal) {
        const AString externalName = getExternalFileNameForWriting();
        if (!renameOver(m_temporaryExternalFileName, externalName)) {
            throw GiftiException("Unable to replace " + externalName + " with the file just written.");
        }
        m_temporaryExternalFileName = "";
        setPublishedPermissions(externalName);
    }
    if (!renameOver(m_temporaryXmlFileName, m_fileName)) {
        throw GiftiException("Unable to replace " + m_fileName + " with the file just written.");
    }
    m_temporaryXmlFileName = "";
    setPublishedPermissions(m_fileName);
    m_finished = true;

    // The new document is in place: external data files left from earlier writes are stale now.
    removeExternalFiles(wroteExternal);
}

AString GiftiFileWriter::getExternalFileNamePrefix() const
{
    return m_fileName + ".data";
}

AString GiftiFileWriter::getExternalFileNameForWriting() const
{
    return getExternalFileNamePrefix();
}

void GiftiFileWriter::removeExternalFiles(const bool keepExternalFileJustWritten)
{
    const AString prefix = getExternalFileNamePrefix();
    for (int32_t i = -1; i <= 50; i++) {
        if ((i < 0) && keepExternalFileJustWritten) {
            continue;
        }
        const AString name = (i < 0) ? prefix : (prefix + AString::number(i));
        FileInformation fileInfo(name);
        if (fileInfo.exists()) {
            if (!fileInfo.remove()) {
                throw GiftiException("Unable to delete an existing external  file named \"" + name + "\".");
            }
        }
    }
}

void GiftiFileWriter::closeFiles()
{
    if (m_xmlFileStream) {
        if (m_xmlFileStream->is_open()) {
            m_xmlFileStream->close();
        }
        m_xmlFileStream.reset();
    }
    if (m_externalFileStream) {
        if (m_externalFileStream->is_open()) {
            m_externalFileStream->close();
        }
        m_externalFileStream.reset();
    }
}

void GiftiFileWriter::discardTemporaryFiles()
{
    if (!m_temporaryXmlFileName.isEmpty()) {
        QFile::remove(m_temporaryXmlFileName);
        m_temporaryXmlFileName = "";
    }
    if (!m_temporaryExternalFileName.isEmpty()) {
        QFile::remove(m_temporaryExternalFileName);
        m_temporaryExternalFileName = "";
    }
}
