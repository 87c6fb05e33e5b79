// Reads a CIFTI-1 XML file into the older element tree, sets up every map's lookups and writes the tree to
// standard output. Errors go to standard error with exit code 1.
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

#include "CiftiXMLReader.h"
#include "CiftiXMLWriter.h"
#include "PelioException.h"

using namespace pelio;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cifti_old_xml <input.xml>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    try {
        CiftiRootElement root;
        QXmlStreamReader xml(&file);
        CiftiXMLReader reader;
        reader.parseCiftiXML(xml, root);
        for (CiftiMatrixElement& matrix : root.m_matrices) {
            for (CiftiMatrixIndicesMapElement& map : matrix.m_matrixIndicesMap) {
                map.setupLookup();
            }
        }
        QByteArray bytes;
        {
            QXmlStreamWriter out(&bytes);
            CiftiXMLWriter writer;
            writer.writeCiftiXML(out, root);
        }
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    } catch (const PelioException& e) {
        std::fprintf(stderr, "%s\n", e.whatString().toUtf8().constData());
        return 1;
    }
    return 0;
}
