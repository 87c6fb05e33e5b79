#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// Ordered name/value attributes of one element; values are held as text.
class XmlAttributes : public PelioObject
{
public:
    XmlAttributes();
    ~XmlAttributes() override;

    void clear();

    void addAttribute(const AString& name, const AString& value);
    void addAttribute(const AString& name, const char* value);
    void addAttribute(const AString& name, const int32_t value);
    void addAttribute(const AString& name, const int64_t value);
    void addAttribute(const AString& name, const float value);
    void addAttribute(const AString& name, const double value);
    void addAttribute(const AString& name, const bool value);
    void addAttribute(const AString& name, const std::vector<int32_t>& values, const AString& separator);
    void addAttribute(const AString& name, const std::vector<int64_t>& values, const AString& separator);

    int32_t getNumberOfAttributes() const;

    AString getName(const int32_t index) const;
    AString getValue(const int32_t index) const;
    int32_t getValueAsInt(const int32_t index) const;
    float getValueAsFloat(const int32_t index) const;

    int32_t getIndex(const AString& name) const;

    AString getValue(const AString& name, const AString& defaultValue = "") const;
    int32_t getValueAsInt(const AString& name, const int32_t defaultValue = 0) const;
    float getValueAsFloat(const AString& name, const float defaultValue = 0.0f) const;
    bool getValueAsBoolean(const AString& name, const bool defaultValue = false) const;

    AString getValueRequired(const AString& name) const;
    int32_t getValueAsIntRequired(const AString& name) const;
    float getValueAsFloatRequired(const AString& name) const;

private:
    int32_t requireIndex(const AString& name) const;

    std::vector<AString> m_names;
    std::vector<AString> m_values;
};

} // namespace pelio
