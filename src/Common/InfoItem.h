#pragma once

#include <memory>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// One named piece of information with a value and a tool tip.
class InfoItem : public PelioObject
{
public:
    InfoItem(const AString& name, const AString& value, const AString& toolTip);
    InfoItem(const InfoItem& obj);
    InfoItem& operator=(const InfoItem& obj);
    virtual ~InfoItem();

    static std::unique_ptr<InfoItem> makeItem(const AString& name, const AString& value, const AString& toolTip);

    AString getName() const { return m_name; }
    AString getValue() const { return m_value; }
    AString getToolTip() const { return m_toolTip; }

private:
    AString m_name;
    AString m_value;
    AString m_toolTip;
};

} // namespace pelio
