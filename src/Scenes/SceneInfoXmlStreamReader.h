#pragma once

#include <set>

#include "SceneInfoXmlStreamBase.h"

class QXmlStreamReader;

namespace pelio {

class SceneInfo;

/// Reads one "SceneInfo" element; faults go to the stream reader's error state.
class SceneInfoXmlStreamReader : public SceneInfoXmlStreamBase
{
public:
    SceneInfoXmlStreamReader();
    ~SceneInfoXmlStreamReader() override;

    void readSceneInfo(QXmlStreamReader& xmlReader, SceneInfo* sceneInfo);

    std::set<AString> getUnexpectedElements() const { return m_unexpectedXmlElements; }

private:
    std::set<AString> m_unexpectedXmlElements;
};

} // namespace pelio
