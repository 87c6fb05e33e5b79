#include "XmlUtilities.h"

#include "PelioLogger.h"
#include "XmlSaxParserException.h"

using namespace pelio;

AString XmlUtilities::encodeXmlSpecialCharacters(const AString& text)
{
    // "&" first so that the entities produced below are not escaped again.
    QString s = text;
    s.replace("&", "&amp;");
    s.replace("<", "&lt;");
    s.replace(">", "&gt;");
    s.replace("'", "&apos;");
    s.replace("\"", "&quot;");
    return s;
}

AString XmlUtilities::decodeXmlSpecialCharacters(const AString& text)
{
    // "&amp;" last so that decoding undoes encoding exactly ("&amp;lt;" -> "&lt;").
    QString s = text;
    s.replace("&lt;", "<");
    s.replace("&gt;", ">");
    s.replace("&apos;", "'");
    s.replace("&quot;", "\"");
    s.replace("&amp;", "&");
    return s;
}

AString XmlUtilities::createInvalidRootElementMessage(const AString& expectedRootName, const AString& actualRootName)
{
    return "Root element is \"" + actualRootName + "\" but should be " + expectedRootName + "\"";
}

AString XmlUtilities::createInvalidChildElementMessage(const AString& parentElementName,
                                                       const AString& childElementName)
{
    return "\"" + parentElementName + " contains invalid child named \"" + childElementName + "\"";
}

AString XmlUtilities::createInvalidAttributeMessage(const AString& elementName, const AString& attributeName,
                                                    const AString& attributeValue)
{
    return "Element " + elementName + " has an attribute named " + attributeName + " with the invalid value " +
           attributeValue;
}

AString XmlUtilities::createInvalidVersionMessage(const float newestSupportedVersion, const float fileVersion)
{
    return "File version is " + QString::number(static_cast<double>(fileVersion), 'g', 6) +
           " but versions newer than " + QString::number(static_cast<double>(newestSupportedVersion), 'g', 6) +
           " are not supported.  Check for update to your software.\n";
}

AString XmlUtilities::createInvalidNumberOfElementsMessage(const AString& elementName, const int32_t expectedCount,
                                                           const int32_t actualCount)
{
    return elementName + " should contain " + QString::number(expectedCount) + " elements but contains " +
           QString::number(actualCount);
}

namespace {

template <typename T>
void readNumbers(const AString& elementName, const AString& text, const int32_t expectedCount,
                 std::vector<T>& numbersOut)
{
    numbersOut.clear();
    AString::toNumbers(text, numbersOut);
    if (static_cast<int64_t>(numbersOut.size()) == expectedCount) {
        return;
    }
    XmlSaxParserException e(XmlUtilities::createInvalidNumberOfElementsMessage(
        elementName, expectedCount, static_cast<int32_t>(numbersOut.size())));
    PelioLogThrowing(e);
    throw e;
}

} // namespace

void XmlUtilities::getArrayOfNumbersFromText(const AString& elementName, const AString& text,
                                             const int32_t expectedCount, std::vector<float>& numbersOut)
{
    readNumbers(elementName, text, expectedCount, numbersOut);
}

void XmlUtilities::getArrayOfNumbersFromText(const AString& elementName, const AString& text,
                                             const int32_t expectedCount, std::vector<int32_t>& numbersOut)
{
    readNumbers(elementName, text, expectedCount, numbersOut);
}
