// Feeds arbitrary bytes to the scene reader as the content of a scene file.
#include <QByteArray>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>

#include "Scene.h"
#include "SceneInfo.h"
#include "SceneInfoXmlStreamReader.h"
#include "SceneObject.h"
#include "SceneXmlStreamReader.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("Scene")) {
            Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
            SceneXmlStreamReader reader;
            reader.readScene(xml, &scene, "/data/scenes/fuzz.qp_scene");
            // Walking the tree touches every object the reader made.
            for (SceneObject* so : scene.getDescendants()) {
                (void)so->toString();
            }
        } else if (xml.name() == QLatin1String("SceneInfo")) {
            SceneInfo info;
            SceneInfoXmlStreamReader reader;
            reader.readSceneInfo(xml, &info);
        }
    }
    return 0;
}
