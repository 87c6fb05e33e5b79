#include "XmlAttributes.h"

#include "XmlSaxParserException.h"

using namespace pelio;

XmlAttributes::XmlAttributes() : PelioObject() {}

XmlAttributes::~XmlAttributes() {}

void XmlAttributes::clear()
{
    m_names.clear();
    m_values.clear();
}

void XmlAttributes::addAttribute(const AString& name, const AString& value)
{
    m_names.push_back(name);
    m_values.push_back(value);
}

void XmlAttributes::addAttribute(const AString& name, const char* value)
{
    addAttribute(name, AString(QString::fromUtf8(value)));
}

void XmlAttributes::addAttribute(const AString& name, const int32_t value)
{
    addAttribute(name, AString(QString::number(value)));
}

void XmlAttributes::addAttribute(const AString& name, const int64_t value)
{
    addAttribute(name, AString(QString::number(static_cast<qlonglong>(value))));
}

void XmlAttributes::addAttribute(const AString& name, const float value)
{
    addAttribute(name, AString(QString::number(static_cast<double>(value), 'g', 6)));
}

void XmlAttributes::addAttribute(const AString& name, const double value)
{
    addAttribute(name, AString(QString::number(value, 'g', 6)));
}

void XmlAttributes::addAttribute(const AString& name, const bool value)
{
    addAttribute(name, AString(value ? "true" : "false"));
}

void XmlAttributes::addAttribute(const AString& name, const std::vector<int32_t>& values, const AString& separator)
{
    QString s;
    for (size_t i = 0; i < values.size(); i++) {
        if (i > 0) {
            s += separator;
        }
        s += QString::number(values[i]);
    }
    addAttribute(name, AString(s));
}

void XmlAttributes::addAttribute(const AString& name, const std::vector<int64_t>& values, const AString& separator)
{
    QString s;
    for (size_t i = 0; i < values.size(); i++) {
        if (i > 0) {
            s += separator;
        }
        s += QString::number(static_cast<qlonglong>(values[i]));
    }
    addAttribute(name, AString(s));
}

int32_t XmlAttributes::getNumberOfAttributes() const
{
    return static_cast<int32_t>(m_names.size());
}

// Index access goes through at(), so a bad index is the vector's out-of-range error.
AString XmlAttributes::getName(const int32_t index) const
{
    return m_names.at(static_cast<size_t>(index));
}

AString XmlAttributes::getValue(const int32_t index) const
{
    return m_values.at(static_cast<size_t>(index));
}

int32_t XmlAttributes::getValueAsInt(const int32_t index) const
{
    const AString& value = m_values.at(static_cast<size_t>(index));
    bool ok = false;
    const int32_t result = value.toInt(&ok, 10);
    if (!ok) {
        throw XmlSaxParserException("integer required for XML attribute " + m_names[index] + ", got '" + value +
                                    "' instead");
    }
    return result;
}

float XmlAttributes::getValueAsFloat(const int32_t index) const
{
    const AString& value = m_values.at(static_cast<size_t>(index));
    bool ok = false;
    const float result = value.toFloat(&ok);
    if (!ok) {
        throw XmlSaxParserException("float required for XML attribute " + m_names[index] + ", got '" + value +
                                    "' instead");
    }
    return result;
}

int32_t XmlAttributes::getIndex(const AString& name) const
{
    for (size_t i = 0; i < m_names.size(); i++) {
        if (m_names[i] == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

AString XmlAttributes::getValue(const AString& name, const AString& defaultValue) const
{
    const int32_t index = getIndex(name);
    return (index >= 0) ? m_values[index] : defaultValue;
}

int32_t XmlAttributes::getValueAsInt(const AString& name, const int32_t defaultValue) const
{
    const int32_t index = getIndex(name);
    return (index >= 0) ? getValueAsInt(index) : defaultValue;
}

float XmlAttributes::getValueAsFloat(const AString& name, const float defaultValue) const
{
    const int32_t index = getIndex(name);
    return (index >= 0) ? getValueAsFloat(index) : defaultValue;
}

bool XmlAttributes::getValueAsBoolean(const AString& name, const bool defaultValue) const
{
    const int32_t index = getIndex(name);
    return (index >= 0) ? m_values[index].toBool() : defaultValue;
}

int32_t XmlAttributes::requireIndex(const AString& name) const
{
    const int32_t index = getIndex(name);
    if (index < 0) {
        throw XmlSaxParserException("required attribute " + name + " missing");
    }
    return index;
}

AString XmlAttributes::getValueRequired(const AString& name) const
{
    return m_values[requireIndex(name)];
}

int32_t XmlAttributes::getValueAsIntRequired(const AString& name) const
{
    return getValueAsInt(requireIndex(name));
}

float XmlAttributes::getValueAsFloatRequired(const AString& name) const
{
    return getValueAsFloat(requireIndex(name));
}
