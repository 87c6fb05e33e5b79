#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// Entity escaping, standard reader messages and number lists in element text.
class XmlUtilities : public PelioObject
{
public:
    static AString encodeXmlSpecialCharacters(const AString& text);
    static AString decodeXmlSpecialCharacters(const AString& text);

    static AString createInvalidRootElementMessage(const AString& expectedRootName, const AString& actualRootName);
    static AString createInvalidChildElementMessage(const AString& parentElementName, const AString& childElementName);
    static AString createInvalidAttributeMessage(const AString& elementName, const AString& attributeName,
                                                 const AString& attributeValue);
    static AString createInvalidVersionMessage(const float newestSupportedVersion, const float fileVersion);
    static AString createInvalidNumberOfElementsMessage(const AString& elementName, const int32_t expectedCount,
                                                        const int32_t actualCount);

    static void getArrayOfNumbersFromText(const AString& elementName, const AString& text, const int32_t expectedCount,
                                          std::vector<float>& numbersOut);
    static void getArrayOfNumbersFromText(const AString& elementName, const AString& text, const int32_t expectedCount,
                                          std::vector<int32_t>& numbersOut);

private:
    XmlUtilities() = delete;
};

} // namespace pelio
