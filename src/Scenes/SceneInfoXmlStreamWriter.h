#pragma once

#include "SceneInfoXmlStreamBase.h"

class QXmlStreamWriter;

namespace pelio {

class SceneInfo;

/// Writes one "SceneInfo" element.
class SceneInfoXmlStreamWriter : public SceneInfoXmlStreamBase
{
public:
    SceneInfoXmlStreamWriter();
    ~SceneInfoXmlStreamWriter() override;

    void writeXML(QXmlStreamWriter* xmlWriter, const SceneInfo* sceneInfo, const int32_t sceneIndex);

private:
    void writeImageElement(const SceneInfo* sceneInfo);

    QXmlStreamWriter* m_xmlWriter = nullptr;
};

} // namespace pelio
