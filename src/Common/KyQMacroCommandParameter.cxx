#include "KyQMacroCommandParameter.h"

using namespace pelio;

KyQMacroCommandParameter::KyQMacroCommandParameter() = default;

KyQMacroCommandParameter::KyQMacroCommandParameter(const KyQMacroDataValueTypeEnum::Enum dataType, const AString& name,
                                                   const QVariant& value)
    : m_dataType(dataType), m_name(name), m_value(value)
{
}

KyQMacroCommandParameter::KyQMacroCommandParameter(const KyQMacroCommandParameter& other)
    : PelioObjectTracksModification(other)
{
    copyHelper(other);
}

KyQMacroCommandParameter& KyQMacroCommandParameter::operator=(const KyQMacroCommandParameter& other)
{
    if (this != &other) {
        PelioObjectTracksModification::operator=(other);
        copyHelper(other);
    }
    return *this;
}

KyQMacroCommandParameter::~KyQMacroCommandParameter() = default;

void KyQMacroCommandParameter::copyHelper(const KyQMacroCommandParameter& other)
{
    m_dataType = other.m_dataType;
    m_name = other.m_name;
    m_customDataType = other.m_customDataType;
    m_value = other.m_value;
    setModified();
}

void KyQMacroCommandParameter::setValue(const QVariant& value)
{
    setAndModify(*this, m_value, value);
}

void KyQMacroCommandParameter::setCustomDataType(const AString& customDataType)
{
    setAndModify(*this, m_customDataType, customDataType);
}
