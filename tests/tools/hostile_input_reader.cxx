// Reads one file with one of our readers, for the hostile-input benchmark.
//   hostile_input_reader scene <file>       every Scene element through the scene reader
//   hostile_input_reader hierarchy <file>   the whole file as label hierarchy XML
//   hostile_input_reader labeltable <file>  every LabelTable element (a GIFTI file will do)
// Prints "ok" and a count, or "refused: " and the reader's message; exits 0 either way, 2 on misuse.

#include <iostream>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include "GiftiLabelTable.h"
#include "PelioException.h"
#include "PelioHierarchy.h"
#include "Scene.h"
#include "SceneXmlStreamReader.h"

using namespace pelio;

namespace {

int report(const bool ok, const QString& text)
{
    std::cout << (ok ? "ok " : "refused: ") << text.toStdString() << std::endl;
    return 0;
}

int readScenes(QFile& file)
{
    QXmlStreamReader xml(&file);
    int scenes = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Scene")) {
            Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
            SceneXmlStreamReader reader;
            reader.readScene(xml, &scene, file.fileName());
            ++scenes;
        }
    }
    return xml.hasError() ? report(false, xml.errorString()) : report(true, QString::number(scenes) + " scenes");
}

int readLabelTables(QFile& file)
{
    QXmlStreamReader xml(&file);
    int labels = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("LabelTable")) {
            GiftiLabelTable table;
            table.readFromQXmlStreamReader(xml);
            labels += table.getNumberOfLabels();
        }
    }
    return xml.hasError() ? report(false, xml.errorString()) : report(true, QString::number(labels) + " labels");
}

int readHierarchy(QFile& file)
{
    PelioHierarchy hierarchy;
    try {
        hierarchy.readXML(QString::fromUtf8(file.readAll()));
    } catch (const PelioException& e) {
        return report(false, e.whatString());
    }
    return report(true, QString::number(hierarchy.getAllNames().size()) + " items");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: hostile_input_reader scene|hierarchy|labeltable <file>" << std::endl;
        return 2;
    }
    const QString kind = argv[1];
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot open " << argv[2] << ": " << file.errorString().toStdString() << std::endl;
        return 2;
    }
    if (kind == "scene") {
        return readScenes(file);
    }
    if (kind == "hierarchy") {
        return readHierarchy(file);
    }
    if (kind == "labeltable") {
        return readLabelTables(file);
    }
    std::cerr << "unknown kind " << argv[1] << std::endl;
    return 2;
}
