#pragma once

#include <QVariant>

#include "KyQMacroDataValueTypeEnum.h"
#include "PelioObjectTracksModification.h"

namespace pelio {

/// One named value of a macro command.
class KyQMacroCommandParameter : public PelioObjectTracksModification
{
public:
    KyQMacroCommandParameter();
    KyQMacroCommandParameter(KyQMacroDataValueTypeEnum::Enum dataType, const AString& name, const QVariant& value);
    KyQMacroCommandParameter(const KyQMacroCommandParameter& other);
    KyQMacroCommandParameter& operator=(const KyQMacroCommandParameter& other);
    ~KyQMacroCommandParameter() override;

    KyQMacroDataValueTypeEnum::Enum getDataType() const { return m_dataType; }
    AString getName() const { return m_name; }
    QVariant getValue() const { return m_value; }
    AString getCustomDataType() const { return m_customDataType; }

    void setValue(const QVariant& value);
    void setCustomDataType(const AString& customDataType);

private:
    void copyHelper(const KyQMacroCommandParameter& other);

    KyQMacroDataValueTypeEnum::Enum m_dataType = KyQMacroDataValueTypeEnum::INVALID;
    AString m_name;
    AString m_customDataType;
    QVariant m_value;
};

} // namespace pelio
