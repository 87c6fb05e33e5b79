#include "InfoItem.h"

using namespace pelio;

InfoItem::InfoItem(const AString& name, const AString& value, const AString& toolTip)
    : PelioObject(), m_name(name), m_value(value), m_toolTip(toolTip)
{
}

InfoItem::InfoItem(const InfoItem& obj)
    : PelioObject(obj), m_name(obj.m_name), m_value(obj.m_value), m_toolTip(obj.m_toolTip)
{
}

InfoItem& InfoItem::operator=(const InfoItem& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        m_name = obj.m_name;
        m_value = obj.m_value;
        m_toolTip = obj.m_toolTip;
    }
    return *this;
}

InfoItem::~InfoItem() {}

std::unique_ptr<InfoItem> InfoItem::makeItem(const AString& name, const AString& value, const AString& toolTip)
{
    return std::make_unique<InfoItem>(name, value, toolTip);
}
