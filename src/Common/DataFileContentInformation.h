#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

class Vector3D;

/// Name/value lines and free text about a file's content, rendered as aligned plain text
/// or as an HTML table.
class DataFileContentInformation : public PelioObject
{
public:
    enum OptionFlag
    {
        OPTION_INCLUDE_MAP_INFORMATION = 0,
        OPTION_INCLUDE_LABEL_TABLES = 1
    };

    DataFileContentInformation();
    virtual ~DataFileContentInformation();

    void addNameAndValue(const AString& name, const AString& value);
    void addNameAndValue(const AString& name, const char* value);
    void addNameAndValue(const AString& name, const int32_t value);
    void addNameAndValue(const AString& name, const int64_t value);
    void addNameAndValue(const AString& name, const double value, const int32_t digitsRightOfDecimal);
    void addNameAndValue(const AString& name, const Vector3D& value);
    void addNameAndValue(const AString& name, const bool value);
    void addText(const AString& text);

    void setOptionFlag(const OptionFlag flag, const bool value);
    bool isOptionFlag(const OptionFlag flag) const;

    AString getInformationInString() const;
    AString getInformationInHtml() const;

    /// Marks an entry as free text rather than a name/value pair.
    static const AString s_TEXT_NAME_ID;

private:
    std::vector<std::pair<AString, AString>> m_namesAndValues;
    std::map<OptionFlag, bool> m_optionFlags;
};

} // namespace pelio
